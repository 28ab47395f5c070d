#pragma once
// A watched select of every invoice: emits the current rows when listened to and again after
// every write to the invoices table through the same database, each time as the change from
// the rows it emitted before (worked out on the database's worker). Reads never overlap: a
// write during a read asks for one more read after it. Made by
// AppDatabase::watchInvoices; it lives until its listener cancels or the connection goes.
#include "core/app_database/invoice_list_change.h"
#include "toolkit/async/stream_controller.h"
#include "toolkit/sql/ordering_term.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>
#include <vector>

namespace oz {

class AppDatabase;

class InvoiceWatch final : public QObject
{
    Q_OBJECT
public:
    InvoiceWatch(const AppDatabase &database, std::optional<tk::sql::OrderingTerm> ordering);

    [[nodiscard]] tk::Stream<InvoiceListChange> stream() const { return m_rows.stream(); }

private:
    void onTablesChanged(const QStringList &tables);
    [[nodiscard]] QCoro::Task<> emitRows();

    void read();

    const AppDatabase &m_database;
    std::optional<tk::sql::OrderingTerm> m_ordering;
    InvoiceRows m_emitted;
    bool m_reading = false;
    bool m_readAgain = false;
    tk::StreamController<InvoiceListChange> m_rows{tk::StreamKind::SingleSubscription};
};

} // namespace oz
