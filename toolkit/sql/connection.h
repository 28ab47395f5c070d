#pragma once
// A lazily opened SQLite connection owned by a worker thread. The event loop reaches it only
// by messages: every operation is an awaitable whose result comes back on the GUI thread, and
// the SQL itself runs on the worker. The file is opened by the first operation: its path is
// asked for then, and the open handler (a schema's creation and upgrade) runs on the worker
// before that operation. Owned by one database object; close() or the destructor ends the
// worker after the work already handed to it.
//
//   tk::sql::Connection connection(tk::sql::Connection::fixedPath(file));
//   auto selected = connection.select({"SELECT * FROM notes WHERE owner = ?", {owner}}, &readNote);
//   std::vector<Note> notes = co_await selected;
#include "toolkit/sql/row.h"
#include "toolkit/sql/session.h"
#include "toolkit/sql/statement.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QThread;

namespace tk::sql {

class Connection final : public QObject
{
    Q_OBJECT

public:
    // Gives the path of the file; awaited on the GUI thread at the first operation.
    using PathSource = std::function<QCoro::Task<QString>()>;
    // Runs on the worker once, right after the file opened; a throw fails the opening.
    using OpenHandler = std::function<void(Session &session)>;
    enum class State { NotOpened, Opening, Open, Failed, Closed };

    explicit Connection(PathSource path, QObject *parent = nullptr);
    // A path source for a file whose path is known already.
    [[nodiscard]] static PathSource fixedPath(QString path);
    // Lets the work already handed over finish, closes the file and ends the worker.
    ~Connection() override;

    // All three must be set before the first operation.
    void setOpenHandler(OpenHandler handler);
    void setStatementObserver(Session::StatementObserver observer);
    void setAccess(Session::Access access) { m_access = access; }

    [[nodiscard]] State state() const { return m_state; }

    // Runs work(Session &) on the worker and gives its result; the work's exception is thrown
    // here. An opening that failed fails every operation with its error; after close() every
    // operation throws SqlError.
    template <class Work>
    [[nodiscard]] auto run(Work work) -> QCoro::Task<std::invoke_result_t<Work &, Session &>>;

    [[nodiscard]] QCoro::Task<std::vector<Row>> select(Statement statement);
    // Each row is turned into a record by reader, on the worker; a throw fails the whole select.
    template <class Reader>
    [[nodiscard]] auto select(Statement statement, Reader reader)
        -> QCoro::Task<std::vector<std::invoke_result_t<Reader &, const Row &>>>;
    // The same without a Row per row: RowReader is made from the first row's cursor (where it
    // resolves its columns once) and then reads every row in place, by index.
    template <class RowReader>
    [[nodiscard]] auto read(Statement statement)
        -> QCoro::Task<std::vector<std::invoke_result_t<RowReader &, const Cursor &>>>;

    // Waits for the work already handed over, closes the file and ends the worker.
    [[nodiscard]] QCoro::Task<> close();

Q_SIGNALS:
    // After a piece of work that changed rows of these tables, before its result is delivered.
    void tablesChanged(const QStringList &tables);

private:
    struct Request;
    struct RequestAwaiter;
    class Worker;

    [[nodiscard]] QCoro::Task<> submit(std::function<void(Session &)> job);
    void startOpening();
    [[nodiscard]] QCoro::Task<> openFile();
    void post(std::shared_ptr<Request> request);
    void failWaiting(const std::exception_ptr &failure);
    static void deliver(std::shared_ptr<Request> request);
    void startWorker();
    // Hands the close message to the worker and gives up the thread; returns it to be waited for.
    [[nodiscard]] std::pair<QThread *, Worker *> releaseWorker(std::shared_ptr<Request> closing);
    static void endWorker(std::pair<QThread *, Worker *> worker);

    PathSource m_path;
    OpenHandler m_openHandler;
    Session::StatementObserver m_observer;
    Session::Access m_access = Session::Access::readWrite;
    State m_state = State::NotOpened;
    std::exception_ptr m_failure;
    bool m_workerReady = false;
    std::vector<std::shared_ptr<Request>> m_waiting;
    QThread *m_thread = nullptr;
    Worker *m_worker = nullptr;
};

template <class Work>
auto Connection::run(Work work) -> QCoro::Task<std::invoke_result_t<Work &, Session &>>
{
    using Result = std::invoke_result_t<Work &, Session &>;
    // Each awaited task is a named local: g++ 12 mishandles temporaries inside a co_await
    // expression.
    if constexpr (std::is_void_v<Result>) {
        QCoro::Task<> submitted = submit(std::function<void(Session &)>(std::move(work)));
        co_await submitted;
    } else {
        auto slot = std::make_shared<std::optional<Result>>();
        QCoro::Task<> submitted =
            submit([work = std::move(work), slot](Session &session) mutable { slot->emplace(work(session)); });
        co_await submitted;
        co_return std::move(**slot);
    }
}

template <class Reader>
auto Connection::select(Statement statement, Reader reader)
    -> QCoro::Task<std::vector<std::invoke_result_t<Reader &, const Row &>>>
{
    return run([statement = std::move(statement), reader = std::move(reader)](Session &session) mutable {
        std::vector<std::invoke_result_t<Reader &, const Row &>> records;
        for (const Row &row : session.select(statement))
            records.push_back(reader(row));
        return records;
    });
}

template <class RowReader>
auto Connection::read(Statement statement) -> QCoro::Task<std::vector<std::invoke_result_t<RowReader &, const Cursor &>>>
{
    return run([statement = std::move(statement)](Session &session) { return session.read<RowReader>(statement); });
}

} // namespace tk::sql
