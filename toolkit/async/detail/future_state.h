#pragma once
// The shared result behind a Completer and its Futures. Waiters are resumed queued on the
// event loop, never inside complete(), so that completing code finishes its own step first.
#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace tk::detail {

template<typename T>
struct FutureState {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    std::optional<Stored> value;
    std::exception_ptr error;
    bool done = false;
    std::vector<std::coroutine_handle<>> waiters;

    void settle()
    {
        done = true;
        for (std::coroutine_handle<> waiter : std::exchange(waiters, {}))
            QMetaObject::invokeMethod(QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }
};

} // namespace tk::detail
