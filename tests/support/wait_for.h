#pragma once
// Drives a coroutine (or waits for a tk::Future) from a test body until it finishes: returns its
// value or rethrows its exception, and throws WaitTimeout when it has not finished in time, so
// that a test fails instead of hanging. Tests wait only through these, never QCoro::waitFor,
// which has no time limit and, in this QCoro release, never returns when the task throws.
// Besides, the waits that stand in for sleeps: until the event loop is idle, until animations end.
//
// Every limit here is a loaded machine's patience, not a measure: waitUntil() stands for
// QTest::qWaitFor, and all of them stretch by OZ_TEST_TIME_SCALE (1 unless set), which the
// sanitized build sets, as it runs every program several times slower.
#include <toolkit/async/future.h>

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace oz::test {

// A test's time limit as this build grants it.
[[nodiscard]] inline std::chrono::milliseconds timeLimit(std::chrono::milliseconds stated)
{
    static const int scale = std::max(1, qEnvironmentVariableIntValue("OZ_TEST_TIME_SCALE"));
    return stated * scale;
}

// Turns the event loop until `done` holds, or the (stretched) limit passes; true if it held.
template <typename Predicate>
[[nodiscard]] bool waitUntil(Predicate done, int timeoutMs = 5000)
{
    return QTest::qWaitFor(std::move(done), int(timeLimit(std::chrono::milliseconds(timeoutMs)).count()));
}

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
        QTimer::singleShot(timeLimit(timeout), &loop, &QEventLoop::quit);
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

// Turns the event loop until it finds nothing left to do: every queued call (stream deliveries,
// queued signals) has run, including those queued by the calls before them. False when work
// kept coming past the time limit; the limit is generous because a running animation keeps the
// queue busy, and on a loaded machine its frames come late. What has not happened by then waits
// on a timer or on another process, never on this one's queue.
inline bool runUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const QDeadlineTimer deadline(timeLimit(limit));
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

// Waits until every animation under `root` that ends has ended; endless ones (spinners) go on.
inline bool waitForAnimationsToEnd(const QObject &root, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    return waitUntil(
        [&root] {
            const auto animations = root.findChildren<QAbstractAnimation *>();
            return std::none_of(animations.begin(), animations.end(), [](const QAbstractAnimation *animation) {
                return animation->state() == QAbstractAnimation::Running && animation->loopCount() != -1;
            });
        },
        int(limit.count()));
}

} // namespace oz::test
