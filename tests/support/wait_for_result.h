#pragma once
// QCoro::waitFor for tests whose coroutine may throw: QCoro's own waitFor swallows the
// exception and never returns, so this one catches it inside and throws it again outside.
//
//   EXPECT_THROW(oz::test::waitForResult(connection.execute(statement)), tk::sql::SqlError);
#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace oz::test {

namespace detail {

template <class T>
QCoro::Task<std::pair<std::optional<T>, std::exception_ptr>> capture(QCoro::Task<T> task)
{
    std::pair<std::optional<T>, std::exception_ptr> outcome;
    try {
        // Awaited in a statement of its own: g++ 12 destroys temporaries of a co_await inside
        // a braced initialiser twice.
        T value = co_await std::move(task);
        outcome.first.emplace(std::move(value));
    } catch (...) {
        outcome.second = std::current_exception();
    }
    co_return outcome;
}

// A task cannot carry an exception_ptr as its value: QCoro keeps one beside the value.
struct Failure {
    std::exception_ptr error;
};

inline QCoro::Task<Failure> captureVoid(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        co_return Failure{std::current_exception()};
    }
    co_return Failure{};
}

} // namespace detail

template <class T>
T waitForResult(QCoro::Task<T> task)
{
    if constexpr (std::is_void_v<T>) {
        if (auto failure = QCoro::waitFor(detail::captureVoid(std::move(task))).error)
            std::rethrow_exception(failure);
    } else {
        auto [value, failure] = QCoro::waitFor(detail::capture(std::move(task)));
        if (failure)
            std::rethrow_exception(failure);
        return *std::move(value);
    }
}

} // namespace oz::test
