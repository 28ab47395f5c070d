#pragma once
// A provider of the result of one asynchronous load, as AsyncValue<T>: loading first, then data
// or error. A rebuild (watched provider changed, invalidate, refresh) loads again and keeps
// the last data while loading; the answer of a disposed build is dropped.
//
//   QCoro::Task<Members> loadMembers(tk::Ref ref) { co_return co_await ref.read(booksProvider)->members(); }
//   inline const tk::FutureProvider<Members> membersProvider{&loadMembers, {.name = "membersProvider"}};
#include "toolkit/state/async_value.h"
#include "toolkit/state/provider_base.h"
#include "toolkit/state/ref.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <exception>
#include <optional>

namespace tk {

namespace detail {

// Detached: it catches everything, so nothing it awaits can fail unseen.
template<typename T>
QCoro::Task<> settleFuture(QCoro::Task<T> load, QPointer<QObject> build, Element<AsyncValue<T>> *element)
{
    std::optional<T> value;
    std::exception_ptr failure;
    try {
        value.emplace(co_await load);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!build)
        co_return; // a newer build or the container's disposal made this answer stale
    element->publish(value ? AsyncValue<T>::data(std::move(*value)) : element->value().failed(failure));
}

} // namespace detail

template<typename T>
class FutureProvider final : public ProviderBase<AsyncValue<T>>
{
public:
    using V = AsyncValue<T>;
    using Result = QCoro::Task<T>;
    using Build = std::function<QCoro::Task<T>(Ref)>;

    explicit FutureProvider(Build build, ProviderOptions options = {})
        : ProviderBase<V>(detail::makeCore<V>(std::move(options), adapt(std::move(build))))
    {
    }
    // Used by Family for its members.
    explicit FutureProvider(detail::CorePtr<V> core) : ProviderBase<V>(std::move(core)) {}

    using ProviderBase<V>::overrideWithValue;

    [[nodiscard]] static typename detail::Element<V>::Build adapt(Build build)
    {
        return [build = std::move(build)](detail::Element<V> &element, Ref ref) {
            element.publish(element.hasValue() ? element.value().reloading() : V::loading());
            QPointer<QObject> scope(ref.context());
            detail::settleFuture<T>(build(std::move(ref)), scope, &element);
        };
    }
};

} // namespace tk
