#pragma once
// A watched select of every invoice: emits the current rows when listened to and again after
// every write to the invoices table through the same database. Made by
// AppDatabase::watchInvoices; it lives until its listener cancels or the connection goes.
#include "core/app_database/invoice.h"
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

    [[nodiscard]] tk::Stream<std::vector<Invoice>> stream() const { return m_rows.stream(); }

private:
    void onTablesChanged(const QStringList &tables);
    [[nodiscard]] QCoro::Task<> emitRows();

    const AppDatabase &m_database;
    std::optional<tk::sql::OrderingTerm> m_ordering;
    tk::StreamController<std::vector<Invoice>> m_rows{tk::StreamKind::SingleSubscription};
};

} // namespace oz
