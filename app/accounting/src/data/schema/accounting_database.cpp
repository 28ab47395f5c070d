/*
 * Opens a books file, checks or creates its schema, and runs selects on it. The constructor and
 * reading() only install a handler on the connection; the handler does its work when the file
 * opens, ahead of the first statement, so a version mismatch surfaces there and not at
 * construction. Selects pass straight to the connection, and selectSingle adds a check on the
 * number of rows.
 */
#include "accounting/src/data/schema/accounting_database.h"

#include <toolkit/sql/session.h>
#include <toolkit/sql/sql_error.h>
#include <toolkit/sql/transaction.h>

namespace oz::accounting {

namespace {

// Runs on the worker when the file opens, before the statement that opened it.
void openBooks(tk::sql::Session &session)
{
    const int stored = session.userVersion();
    // Version 0 goes on to creation and version 1 skips it; a file at version 2, say, throws here
    // before anything in it has changed.
    if (stored != 0 && stored != AccountingDatabase::kSchemaVersion)
        throw tk::sql::SqlError(tk::sql::SqlError::kMisuse,
                                QStringLiteral("The books file has schema version %1; only version %2 can be read")
                                    .arg(stored)
                                    .arg(AccountingDatabase::kSchemaVersion));
    if (stored == 0) {
        // All or nothing: a file whose creation failed half-way stays at version 0.
        tk::sql::Transaction transaction(session);
        // Tables come before indexes, since SQLite cannot index a table that does not exist yet.
        for (const tk::sql::TableSchema *table : AccountingDatabase::tableSchemas())
            session.execute(table->createStatement());
        for (const BooksIndex &index : kBooksIndexes)
            session.execute({tk::sql::Sql(index.statement)});
        // The version is set inside the transaction, so it is committed together with the tables
        // and indexes it vouches for.
        session.setUserVersion(AccountingDatabase::kSchemaVersion);
        transaction.commit();
    }
    // Outside the transaction: SQLite ignores this pragma inside one.
    session.execute({"PRAGMA foreign_keys = ON"});
}

// The task is taken by value, so this coroutine's frame owns the running select until its rows
// arrive.
QCoro::Task<tk::sql::Row> singleRow(QCoro::Task<std::vector<tk::sql::Row>> selected)
{
    std::vector<tk::sql::Row> rows = co_await selected;
    if (rows.size() != 1)
        throw tk::sql::SqlError(tk::sql::SqlError::kMisuse,
                                QStringLiteral("Expected exactly one row, got %1").arg(rows.size()));
    co_return std::move(rows.front());
}

// The same for a file opened only to be read: nothing can be created in it, so only a file of
// the books version opens.
void openBooksForReading(tk::sql::Session &session)
{
    const int stored = session.userVersion();
    // Version 0 is refused here as well. Foreign keys are not switched on, as SQLite enforces them
    // only on changes.
    if (stored != AccountingDatabase::kSchemaVersion)
        throw tk::sql::SqlError(tk::sql::SqlError::kMisuse,
                                QStringLiteral("The books file has schema version %1; only version %2 can be read")
                                    .arg(stored)
                                    .arg(AccountingDatabase::kSchemaVersion));
}

} // namespace

AccountingDatabase AccountingDatabase::reading(const QString &path)
{
    auto connection = std::make_unique<tk::sql::Connection>(tk::sql::Connection::fixedPath(path));
    connection->setAccess(tk::sql::Session::Access::readOnly);
    AccountingDatabase database(std::move(connection));
    // Replaces the openBooks handler that the constructor has just installed. This must happen
    // before the first statement, or an empty file would be sent into schema creation on a
    // read-only connection.
    database.m_connection->setOpenHandler(&openBooksForReading);
    return database;
}

AccountingDatabase::AccountingDatabase(std::unique_ptr<tk::sql::Connection> connection)
    : m_connection(std::move(connection))
{
    // The handler is a free function that keeps no pointer to this object, so moving the object
    // does not disturb it.
    m_connection->setOpenHandler(&openBooks);
}

const std::vector<const tk::sql::TableSchema *> &AccountingDatabase::tableSchemas()
{
    // Built once, on the first call. The table objects are temporaries that are gone after this
    // statement, so schema() must return a reference to something that outlives them.
    static const std::vector<const tk::sql::TableSchema *> schemas = std::apply(
        [](const auto &...tables) { return std::vector<const tk::sql::TableSchema *>{&tables.schema()...}; },
        BooksTables{});
    return schemas;
}

QCoro::Task<std::vector<tk::sql::Row>> AccountingDatabase::select(tk::sql::Statement statement) const
{
    return m_connection->select(std::move(statement));
}

QCoro::Task<tk::sql::Row> AccountingDatabase::selectSingle(tk::sql::Statement statement) const
{
    return singleRow(m_connection->select(std::move(statement)));
}

QCoro::Task<> AccountingDatabase::close() const
{
    return m_connection->close();
}

} // namespace oz::accounting
