#pragma once
// Statements a test runs on a connection's worker, to fill a file or read its state, as the
// program runs its own work there (Connection::run): each a task to wait for.
#include <toolkit/sql/connection.h>

#include <QCoro/QCoroTask>

namespace oz::test {

inline QCoro::Task<> execute(tk::sql::Connection &connection, tk::sql::Statement statement)
{
    return connection.run([statement = std::move(statement)](tk::sql::Session &session) { session.execute(statement); });
}

inline QCoro::Task<int> userVersion(tk::sql::Connection &connection)
{
    return connection.run([](tk::sql::Session &session) { return session.userVersion(); });
}

inline QCoro::Task<> setUserVersion(tk::sql::Connection &connection, int version)
{
    return connection.run([version](tk::sql::Session &session) { session.setUserVersion(version); });
}

} // namespace oz::test
