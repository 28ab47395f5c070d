/*
 * Feeds a stream with the changes of the invoice list. Listening, or a write to the invoices
 * table, calls read(), which launches emitRows() or, while one is running, only marks that another
 * pass is due. emitRows() reads and compares on the connection's worker, then keeps the new rows
 * as the base of the next comparison.
 */
#include "core/app_database/invoice_watch.h"

#include "core/app_database/app_database.h"
#include "core/app_database/invoices_table.h"
#include "toolkit/async/guarded.h"
#include "toolkit/async/launch.h"
#include "toolkit/sql/session.h"
#include "toolkit/sql/sql_error.h"

#include <utility>

namespace oz {

InvoiceWatch::InvoiceWatch(const AppDatabase &database, std::optional<tk::sql::OrderingTerm> ordering)
    : QObject(&database.connection()), m_database(database), m_ordering(std::move(ordering))
{
    m_rows.setOnListen([this] { read(); });
    m_rows.setOnCancel([this]() -> QCoro::Task<> {
        // Deferred, because this handler belongs to m_rows, a member that would be destroyed while
        // still calling it.
        deleteLater();
        co_return;
    });
    connect(&database.connection(), &tk::sql::Connection::tablesChanged, this, &InvoiceWatch::onTablesChanged);
}

void InvoiceWatch::onTablesChanged(const QStringList &tables)
{
    if (m_rows.hasListener() && tables.contains(m_database.invoices().name()))
        read();
}

void InvoiceWatch::read()
{
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    m_reading = true;
    tk::launch(this, emitRows());
}

QCoro::Task<> InvoiceWatch::emitRows()
{
    try {
        // The lambda owns copies of the old rows and the statement, so the worker never touches
        // this object.
        auto reading = m_database.connection().run(
            [before = m_emitted, statement = InvoicesTable::schema().selectAll(m_ordering)](tk::sql::Session &session) {
                auto rows = std::make_shared<const std::vector<Invoice>>(session.read<InvoicesTable::Reader>(statement));
                return InvoiceListChange::between(before, std::move(rows));
            });
        InvoiceListChange change = co_await tk::guarded(this, std::move(reading));
        m_emitted = change.rows;
        if (!m_rows.isClosed())
            m_rows.add(std::move(change));
    } catch (const tk::ContextDestroyed &) {
        // The context is gone, so no member may be touched, not even m_reading.
        throw;
    } catch (const tk::sql::SqlError &) {
        if (!m_rows.isClosed())
            m_rows.addError(std::current_exception());
    } catch (...) {
        m_reading = false;
        throw;
    }
    m_reading = false;
    // However many writes arrive during one read, they add up to a single further read.
    if (std::exchange(m_readAgain, false))
        read();
}

} // namespace oz
