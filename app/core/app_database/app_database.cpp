#include "core/app_database/app_database.h"

#include "core/app_database/invoice_watch.h"

#include "toolkit/sql/session.h"
#include "toolkit/sql/transaction.h"

namespace oz {

namespace {

// Runs on the worker when the file opens: a new file (version 0) gets the three tables; a
// file of another version is left as it is, there being no upgrade to make; either way the
// file then reports the current version. A version-1 file runs nothing here.
void prepareSchema(tk::sql::Session &session)
{
    const int stored = session.userVersion();
    if (stored == AppDatabase::kSchemaVersion)
        return;
    tk::sql::Transaction transaction(session);
    if (stored == 0) {
        for (const tk::sql::TableSchema *table :
             {&InvoicesTable::schema(), &InvoiceLineItemsTable::schema(), &PaymentsTable::schema()})
            session.execute(table->createStatement());
    }
    session.setUserVersion(AppDatabase::kSchemaVersion);
    transaction.commit();
}

} // namespace

AppDatabase::AppDatabase(std::unique_ptr<tk::sql::Connection> connection) : m_connection(std::move(connection))
{
    m_connection->setOpenHandler(&prepareSchema);
}

QCoro::Task<std::vector<Invoice>> AppDatabase::selectInvoices(std::optional<tk::sql::OrderingTerm> ordering) const
{
    return m_connection->read<InvoicesTable::Reader>(InvoicesTable::schema().selectAll(ordering));
}

QCoro::Task<> AppDatabase::close() const
{
    return m_connection->close();
}

tk::Stream<InvoiceListChange> AppDatabase::watchInvoices(std::optional<tk::sql::OrderingTerm> ordering) const
{
    // The watch is a child of the connection and deletes itself when its listener cancels.
    return (new InvoiceWatch(*this, std::move(ordering)))->stream();
}

} // namespace oz
