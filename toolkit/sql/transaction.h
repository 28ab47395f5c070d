#pragma once
// All-or-nothing writes inside one piece of worker work: the constructor begins a
// transaction, commit() makes it durable, and leaving the scope without commit (an exception
// included) rolls it back.
//
//   co_await connection.run([](tk::sql::Session &session) {
//       tk::sql::Transaction transaction(session);
//       session.execute({"INSERT INTO a (id) VALUES (?)", {QStringLiteral("1")}});
//       transaction.commit();
//   });
namespace tk::sql {

class Session;

class Transaction final
{
public:
    explicit Transaction(Session &session);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Session &m_session;
    bool m_finished = false;
};

} // namespace tk::sql
