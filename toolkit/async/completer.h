#pragma once
// The producing end of a tk::Future: completes it once, with a value or an error; later calls
// are ignored. Destroying an uncompleted Completer fails the future with BrokenPromise, so
// that no awaiting coroutine waits for ever.
//
//   tk::Completer<int> answer;
//   tk::Future<int> future = answer.future();
//   answer.complete(42);          // awaiting coroutines resume on the next event-loop turn
#include "toolkit/async/broken_promise.h"
#include "toolkit/async/future.h"

namespace tk {

template<typename T>
class Completer final
{
public:
    Completer() : m_state(std::make_shared<detail::FutureState<T>>()) {}
    ~Completer()
    {
        if (m_state && !m_state->done)
            completeError(std::make_exception_ptr(BrokenPromise()));
    }
    Completer(Completer &&) noexcept = default;
    Completer &operator=(Completer &&other) noexcept
    {
        if (this != &other) {
            Completer dropped(std::move(*this));
            m_state = std::move(other.m_state);
        }
        return *this;
    }
    Completer(const Completer &) = delete;
    Completer &operator=(const Completer &) = delete;

    [[nodiscard]] Future<T> future() const { return Future<T>(m_state); }
    [[nodiscard]] bool isCompleted() const { return m_state->done; }

    template<typename U = T>
        requires(!std::is_void_v<U>)
    void complete(U value)
    {
        if (m_state->done)
            return;
        m_state->value.emplace(std::move(value));
        m_state->settle();
    }

    void complete()
        requires std::is_void_v<T>
    {
        if (m_state->done)
            return;
        m_state->value.emplace();
        m_state->settle();
    }

    void completeError(std::exception_ptr error)
    {
        if (m_state->done)
            return;
        m_state->error = std::move(error);
        m_state->settle();
    }

private:
    std::shared_ptr<detail::FutureState<T>> m_state;
};

// A future that is already complete.
template<typename T>
[[nodiscard]] Future<T> readyFuture(T value)
{
    Completer<T> completer;
    completer.complete(std::move(value));
    return completer.future();
}

[[nodiscard]] inline Future<void> readyFuture()
{
    Completer<void> completer;
    completer.complete();
    return completer.future();
}

} // namespace tk
