#pragma once
// A future of `convert(value)` for a future of a value: the same completion, another type. A
// failure of the source fails the result; so does a throwing conversion.
//
//   tk::Future<bool> confirmed = tk::mapFuture(dialogResult, [](const std::optional<bool> &answer) {
//       return answer.value_or(false);
//   });
#include "toolkit/async/completer.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <type_traits>

namespace tk {

namespace detail {

template<typename A, typename B, typename F>
QCoro::Task<> forwardMapped(Future<A> source, Completer<B> target, F convert)
{
    try {
        const A value = co_await source;
        target.complete(convert(value));
    } catch (...) {
        target.completeError(std::current_exception());
    }
}

} // namespace detail

template<typename A, typename F>
[[nodiscard]] auto mapFuture(Future<A> source, F convert) -> Future<std::decay_t<std::invoke_result_t<F &, const A &>>>
{
    using B = std::decay_t<std::invoke_result_t<F &, const A &>>;
    Completer<B> target;
    Future<B> result = target.future();
    // The forwarding coroutine owns the completer; it runs until the source completes.
    detail::forwardMapped<A, B, F>(std::move(source), std::move(target), std::move(convert));
    return result;
}

} // namespace tk
