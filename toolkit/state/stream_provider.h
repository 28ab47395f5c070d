#pragma once
// A provider of the latest event of a stream, as AsyncValue<T>: loading until the first event,
// then data; an error keeps the last data. The build's subscription ends (and the stream's
// cancel step runs) when the build is disposed.
//
//   inline const tk::StreamProvider<Settings> settingsProvider{[](tk::Ref ref) {
//       return ref.watch(booksProvider)->api().watch({"settings"}, loadSettings);
//   }, {.name = "settingsProvider"}};
#include "toolkit/async/stream.h"
#include "toolkit/state/async_value.h"
#include "toolkit/state/provider_base.h"
#include "toolkit/state/ref.h"

namespace tk {

template<typename T>
class StreamProvider final : public ProviderBase<AsyncValue<T>>
{
public:
    using V = AsyncValue<T>;
    using Result = Stream<T>;
    using Build = std::function<Stream<T>(Ref)>;

    explicit StreamProvider(Build build, ProviderOptions options = {})
        : ProviderBase<V>(detail::makeCore<V>(std::move(options), adapt(std::move(build))))
    {
    }
    // Used by Family for its members.
    explicit StreamProvider(detail::CorePtr<V> core) : ProviderBase<V>(std::move(core)) {}

    using ProviderBase<V>::overrideWithValue;

    [[nodiscard]] static typename detail::Element<V>::Build adapt(Build build)
    {
        return [build = std::move(build)](detail::Element<V> &element, Ref ref) {
            element.publish(element.hasValue() ? element.value().reloading() : V::loading());
            QObject *scope = ref.context();
            // Bound to the build's scope: the element outlives every delivery made to it.
            build(std::move(ref)).listen(
                scope, [&element](const T &event) { element.publish(V::data(event)); },
                [&element](std::exception_ptr error) { element.publish(element.value().failed(error)); });
        };
    }
};

} // namespace tk
