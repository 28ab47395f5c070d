/*
 * Carries work from the GUI thread to a SQLite session on a worker thread and brings the answers
 * back to awaiting coroutines. An operation becomes a request; it waits in a list until the path
 * is known and the worker started, and is then posted to the worker as a queued event. The worker
 * handles events in order, so opening comes before the jobs and closing after those already
 * posted. Answers travel through the application's event loop, which resumes the waiter. The
 * connection's state and waiting list are touched on the GUI thread only, so they need no lock.
 */
#include "toolkit/sql/connection.h"

#include "toolkit/sql/sql_error.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <coroutine>

namespace tk::sql {

// One message to the worker and its answer. The answer is written on the worker and read on
// the GUI thread only after the queued delivery, which orders the two.
struct Connection::Request {
    std::function<void(Session &)> job;
    std::exception_ptr failure;
    QStringList changedTables;
    QPointer<Connection> owner;
    // Set at delivery, so that an await which starts after it goes on without suspending and does
    // not wait for a resume that has already passed.
    bool done = false;
    // Stays empty when nobody awaits the request, as with the closing request of the destructor;
    // delivery then resumes nothing.
    std::coroutine_handle<> waiter;
};

struct Connection::RequestAwaiter {
    std::shared_ptr<Request> request;

    bool await_ready() const noexcept { return request->done; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { request->waiter = handle; }
    void await_resume() const
    {
        if (request->failure)
            std::rethrow_exception(request->failure);
    }
};

namespace {

// The path is taken by value so that the coroutine's own frame holds it.
QCoro::Task<QString> givePath(QString path)
{
    co_return path;
}

std::exception_ptr closedError()
{
    return std::make_exception_ptr(SqlError(SqlError::kMisuse, QStringLiteral("The database is closed")));
}

} // namespace

// Lives on the worker thread and owns the SQLite connection there.
class Connection::Worker final : public QObject
{
public:
    // A failure is kept in m_openFailure as well as in the request, because jobs may already be
    // queued behind this message and must fail with the same error. Tables changed by the handler
    // are dropped here, or the first job would report them as its own.
    void open(const QString &path, const OpenHandler &handler, const Session::StatementObserver &observer,
              Session::Access access, const std::shared_ptr<Request> &request)
    {
        try {
            m_session = std::make_unique<Session>(path, observer, access);
            if (handler)
                handler(*m_session);
            (void)m_session->takeChangedTables();
        } catch (...) {
            m_session.reset();
            m_openFailure = std::current_exception();
            request->failure = m_openFailure;
        }
        deliver(request);
    }

    void perform(const std::shared_ptr<Request> &request)
    {
        try {
            // After a failed opening m_session is null, so this check has to come before the job
            // uses it.
            if (m_openFailure)
                std::rethrow_exception(m_openFailure);
            request->job(*m_session);
        } catch (...) {
            request->failure = std::current_exception();
        }
        // Taken even when the job threw: it may have changed rows before that, and names left in
        // the set would be reported with the next job.
        const QSet<QString> changed = m_session ? m_session->takeChangedTables() : QSet<QString>();
        request->changedTables = QStringList(changed.begin(), changed.end());
        // A QSet has no defined order; sorting gives listeners a stable list.
        request->changedTables.sort();
        deliver(request);
    }

    void close(const std::shared_ptr<Request> &request)
    {
        // The session goes first, on the thread that used it, so the file is closed before the
        // closing request is answered.
        m_session.reset();
        deliver(request);
        QThread::currentThread()->quit();
    }

private:
    std::unique_ptr<Session> m_session;
    std::exception_ptr m_openFailure;
};

Connection::Connection(PathSource path, QObject *parent) : QObject(parent), m_path(std::move(path)) {}

Connection::PathSource Connection::fixedPath(QString path)
{
    return [path = std::move(path)] { return givePath(path); };
}

// Blocks the calling thread until the worker has finished the jobs posted earlier. Their answers
// still reach the waiters afterwards, but without tablesChanged, since the owner pointer is null
// by then.
Connection::~Connection()
{
    if (m_state != State::Closed) {
        m_state = State::Closed;
        failWaiting(closedError());
    }
    if (m_thread)
        endWorker(releaseWorker(std::make_shared<Request>()));
}

void Connection::setOpenHandler(OpenHandler handler)
{
    m_openHandler = std::move(handler);
}

void Connection::setStatementObserver(Session::StatementObserver observer)
{
    m_observer = std::move(observer);
}

QCoro::Task<std::vector<Row>> Connection::select(Statement statement)
{
    return run([statement = std::move(statement)](Session &session) { return session.select(statement); });
}

QCoro::Task<> Connection::close()
{
    if (m_state == State::Closed)
        co_return;
    // Set before anything is awaited, so that an operation submitted while the worker winds down
    // is refused.
    m_state = State::Closed;
    failWaiting(closedError());
    if (!m_thread)
        co_return;
    auto closing = std::make_shared<Request>();
    // This clears the thread and worker members, so a destructor that runs during the await below
    // does not end the same worker again. After the await only locals are used, as the connection
    // may be gone.
    const auto worker = releaseWorker(closing);
    RequestAwaiter closed{std::move(closing)};
    co_await closed;
    endWorker(worker);
}

QCoro::Task<> Connection::submit(std::function<void(Session &)> job)
{
    // openFile may run some way, or to its end, before startOpening returns. The state is
    // therefore tested afterwards: a path source that throws at once has already made it Failed.
    if (m_state == State::NotOpened)
        startOpening();
    if (m_state == State::Closed)
        std::rethrow_exception(closedError());
    if (m_state == State::Failed)
        std::rethrow_exception(m_failure);
    auto request = std::make_shared<Request>();
    request->job = std::move(job);
    // m_workerReady decides here, not State::Open: jobs can be posted while the file is still
    // opening, because the open message is ahead of them in the queue.
    if (m_workerReady)
        post(request);
    else
        m_waiting.push_back(request);
    RequestAwaiter answer{std::move(request)};
    co_await answer;
}

void Connection::startOpening()
{
    m_state = State::Opening;
    // Not awaited by anyone: openFile catches every failure and turns it into the state
    // that the waiting and later operations report.
    (void)openFile();
}

QCoro::Task<> Connection::openFile()
{
    QPointer<Connection> self(this);
    QString path;
    try {
        QCoro::Task<QString> asked = m_path();
        path = co_await asked;
    } catch (...) {
        // The connection may have been closed or destroyed during the await. `self` is tested
        // first, since reading m_state through a destroyed object would be invalid.
        if (self && m_state == State::Opening) {
            m_state = State::Failed;
            m_failure = std::current_exception();
            failWaiting(m_failure);
        }
        co_return;
    }
    if (!self || m_state != State::Opening)
        co_return;

    startWorker();
    auto opening = std::make_shared<Request>();
    opening->owner = this;
    // The message carries copies of all that the worker needs, so the worker does not read the
    // connection's members from its own thread.
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, path, handler = m_openHandler, observer = m_observer, access = m_access, opening] {
            worker->open(path, handler, observer, access, opening);
        },
        Qt::QueuedConnection);
    m_workerReady = true;
    // Posted after the open message and in the order of submission, which is the order the worker
    // runs them in.
    for (auto &request : std::exchange(m_waiting, {}))
        post(std::move(request));

    try {
        RequestAwaiter opened{opening};
        co_await opened;
    } catch (...) {
        // Kept in the request; read below.
    }
    if (!self || m_state != State::Opening)
        co_return;
    m_failure = opening->failure;
    m_state = m_failure ? State::Failed : State::Open;
}

void Connection::startWorker()
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("tk::sql worker"));
    m_worker = new Worker;
    // The worker has no parent, which moveToThread requires. Messages queued to it from now on run
    // on the new thread.
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

void Connection::post(std::shared_ptr<Request> request)
{
    request->owner = this;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, request = std::move(request)] { worker->perform(request); },
        Qt::QueuedConnection);
}

void Connection::failWaiting(const std::exception_ptr &failure)
{
    // The list is emptied before the requests are answered. Delivery is queued, so no waiter
    // resumes inside this call.
    for (auto &request : std::exchange(m_waiting, {})) {
        request->failure = failure;
        deliver(std::move(request));
    }
}

void Connection::deliver(std::shared_ptr<Request> request)
{
    // The awaiting coroutine is resumed on the GUI thread through the application object,
    // which outlives every connection, so that an answer is never lost with its connection.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [request = std::move(request)] {
            if (!request->changedTables.isEmpty() && request->owner)
                Q_EMIT request->owner->tablesChanged(request->changedTables);
            request->done = true;
            if (request->waiter)
                request->waiter.resume();
        },
        Qt::QueuedConnection);
}

std::pair<QThread *, Connection::Worker *> Connection::releaseWorker(std::shared_ptr<Request> closing)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, closing = std::move(closing)] { worker->close(closing); }, Qt::QueuedConnection);
    m_workerReady = false;
    return {std::exchange(m_thread, nullptr), std::exchange(m_worker, nullptr)};
}

void Connection::endWorker(std::pair<QThread *, Worker *> worker)
{
    // The thread ends only when Worker::close calls quit, so a close message must have been queued
    // before. Once the wait is over nothing runs on the worker, and it can be deleted from this
    // thread.
    worker.first->wait();
    delete worker.second;
    delete worker.first;
}

} // namespace tk::sql
