#pragma once
// Drives a coroutine (or waits for a tk::Future) from a test body until it finishes: returns its
// value or rethrows its exception, and throws WaitTimeout when it has not finished in time, so
// that a test fails instead of hanging. Tests wait only through these, never QCoro::waitFor,
// which has no time limit and, in this QCoro release, never returns when the task throws.
#include <toolkit/async/future.h>

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace oz::test {

class WaitTimeout final : public std::runtime_error
{
public:
    WaitTimeout() : std::runtime_error("the coroutine did not finish in time") {}
};

namespace detail {

template <typename T>
struct WaitOutcome {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
    QEventLoop *loop = nullptr;
};

template <typename T>
QCoro::Task<> driveToOutcome(QCoro::Task<T> task, std::shared_ptr<WaitOutcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome->value.emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    if (outcome->loop)
        outcome->loop->quit();
}

template <typename T>
QCoro::Task<T> awaitFuture(tk::Future<T> future)
{
    co_return co_await future;
}

} // namespace detail

template <typename T>
T waitForTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    auto outcome = std::make_shared<detail::WaitOutcome<T>>();
    QEventLoop loop;
    outcome->loop = &loop;
    detail::driveToOutcome(std::move(task), outcome);
    if (!outcome->done) {
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The loop goes out of scope here; a coroutine that finishes later must not touch it.
    outcome->loop = nullptr;
    if (!outcome->done)
        throw WaitTimeout();
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->value);
}

template <typename T>
T waitForFuture(tk::Future<T> future, std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    return waitForTask(detail::awaitFuture(std::move(future)), timeout);
}

} // namespace oz::test
