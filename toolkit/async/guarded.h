#pragma once
// Awaits `task` for a coroutine that belongs to `context` (a view, a state holder, a build). If
// context is destroyed before the task ends, the coroutine is not resumed into freed memory:
// on the next event-loop turn the await throws tk::ContextDestroyed, which unwinds it without
// touching its object. The task itself runs on; its late result is dropped.
//
//   QCoro::Task<> TaskView::load(int id)      // launched with tk::launch(this, load(id))
//   {
//       const Task task = co_await tk::guarded(this, m_repository->fetch(id));
//       render(task);                          // `this` is alive here
//   }
//
// Await into a local and assign members afterwards: GCC 12 reads `this` while resuming
// `m_task = co_await ...` even when the await throws.
#include "toolkit/async/context_destroyed.h"
#include "toolkit/async/future.h"
#include "toolkit/async/unhandled_error.h"

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QPointer>

namespace tk {

namespace detail {

template<typename T>
struct GuardState {
    std::optional<typename FutureState<T>::Stored> value;
    std::exception_ptr error;
    bool finished = false;
    bool resumed = false;
    bool contextGone = false;
    std::coroutine_handle<> waiter;
    QMetaObject::Connection connection;

    void resume()
    {
        if (resumed || !waiter)
            return;
        resumed = true;
        QObject::disconnect(connection);
        waiter.resume();
    }
};

template<typename T>
QCoro::Task<> forwardGuarded(QCoro::Task<T> task, std::shared_ptr<GuardState<T>> state)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            state->value.emplace();
        } else {
            state->value.emplace(co_await task);
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->finished = true;
    if (state->contextGone && state->error)
        reportUnhandled(state->error, QStringLiteral("task whose context was destroyed"));
    state->resume();
}

template<typename T>
struct GuardAwaiter {
    std::shared_ptr<GuardState<T>> state;
    QObject *context;

    bool await_ready() const noexcept { return state->finished; }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        state->waiter = waiter;
        state->connection = QObject::connect(context, &QObject::destroyed, [weak = std::weak_ptr(state)] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [weak] {
                    if (const auto live = weak.lock(); live && !live->resumed) {
                        live->contextGone = true;
                        live->resume();
                    }
                },
                Qt::QueuedConnection);
        });
    }
    void await_resume() const noexcept {}
};

template<typename T>
QCoro::Task<T> awaitFuture(Future<T> future)
{
    co_return co_await future;
}

} // namespace detail

template<typename T>
[[nodiscard]] QCoro::Task<T> guarded(QObject *context, QCoro::Task<T> task)
{
    const QPointer<QObject> guard(context);
    auto state = std::make_shared<detail::GuardState<T>>();
    detail::forwardGuarded<T>(std::move(task), state);
    if (!guard)
        throw ContextDestroyed{};
    detail::GuardAwaiter<T> awaiter{state, context};
    co_await awaiter;
    // The task may end in the very turn its context goes, before the queued notice of that:
    // the context is checked itself, not only the notice.
    if (state->contextGone || !guard)
        throw ContextDestroyed{};
    if (state->error)
        std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*state->value);
}

template<typename T>
[[nodiscard]] QCoro::Task<T> guarded(QObject *context, Future<T> future)
{
    return guarded<T>(context, detail::awaitFuture<T>(std::move(future)));
}

} // namespace tk
