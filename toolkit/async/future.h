#pragma once
// The awaitable end of a one-time result made by a tk::Completer: a navigator push, a dialog,
// a stream's close or cancel. Copies share the result; any number of coroutines may await it.
//
//   tk::Future<std::any> result = navigator.pushNamed(QStringLiteral("/task"), TaskArgs{id});
//   const std::any answer = co_await result;
#include "toolkit/async/detail/future_state.h"

#include <memory>

namespace tk {

template<typename T>
class Future final
{
public:
    explicit Future(std::shared_ptr<detail::FutureState<T>> state) : m_state(std::move(state)) {}

    [[nodiscard]] bool isDone() const { return m_state->done; }

    auto operator co_await() const noexcept
    {
        struct Awaiter {
            std::shared_ptr<detail::FutureState<T>> state;
            bool await_ready() const noexcept { return state->done; }
            void await_suspend(std::coroutine_handle<> waiter) const { state->waiters.push_back(waiter); }
            T await_resume() const
            {
                if (state->error)
                    std::rethrow_exception(state->error);
                if constexpr (!std::is_void_v<T>)
                    return *state->value;
            }
        };
        return Awaiter{m_state};
    }

private:
    std::shared_ptr<detail::FutureState<T>> m_state;
};

} // namespace tk
