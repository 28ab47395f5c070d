#include "core/app_database/invoice_watch.h"

#include "core/app_database/app_database.h"
#include "core/app_database/invoices_table.h"
#include "toolkit/async/guarded.h"
#include "toolkit/async/launch.h"
#include "toolkit/sql/sql_error.h"

namespace oz {

InvoiceWatch::InvoiceWatch(const AppDatabase &database, std::optional<tk::sql::OrderingTerm> ordering)
    : QObject(&database.connection()), m_database(database), m_ordering(std::move(ordering))
{
    m_rows.setOnListen([this] { tk::launch(this, emitRows()); });
    m_rows.setOnCancel([this]() -> QCoro::Task<> {
        deleteLater();
        co_return;
    });
    connect(&database.connection(), &tk::sql::Connection::tablesChanged, this, &InvoiceWatch::onTablesChanged);
}

void InvoiceWatch::onTablesChanged(const QStringList &tables)
{
    if (m_rows.hasListener() && tables.contains(m_database.invoices().name()))
        tk::launch(this, emitRows());
}

QCoro::Task<> InvoiceWatch::emitRows()
{
    try {
        auto read = m_database.selectInvoices(m_ordering);
        std::vector<Invoice> rows = co_await tk::guarded(this, std::move(read));
        if (!m_rows.isClosed())
            m_rows.add(std::move(rows));
    } catch (const tk::sql::SqlError &) {
        if (!m_rows.isClosed())
            m_rows.addError(std::current_exception());
    }
}

} // namespace oz
