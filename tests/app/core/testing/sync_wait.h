#pragma once
// Runs the event loop until a task has finished and hands back its result, or throws what it
// threw. QCoro 0.8's waitFor loses a task's exception and then waits for ever, so tests that
// check failures drive their coroutines with this instead.
#include <QCoro/QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>

namespace oz::test {
namespace detail {

template<typename T>
struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
    bool done = false;
};

template<typename T>
QCoro::Task<> settle(QCoro::Task<T> task, Outcome<T> *outcome, QEventLoop *loop)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome->value.emplace(true);
        } else {
            outcome->value.emplace(co_await task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    loop->quit();
}

} // namespace detail

template<typename T>
T syncWait(QCoro::Task<T> task)
{
    QEventLoop loop;
    detail::Outcome<T> outcome;
    static_cast<void>(detail::settle(std::move(task), &outcome, &loop));
    if (!outcome.done)
        loop.exec();
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
}

} // namespace oz::test
