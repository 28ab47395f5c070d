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
#include "toolkit/state/detail/stream_follower.h"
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
            detail::followStream(element, detail::stateOf(build(std::move(ref))), scope, &publishEvent, &publishError);
        };
    }

private:
    // The element is an Element<V> and the event a T: adapt made the one and the stream the other.
    static void publishEvent(detail::ElementBase &element, const void *event)
    {
        static_cast<detail::Element<V> &>(element).publish(V::data(*static_cast<const T *>(event)));
    }

    static void publishError(detail::ElementBase &element, std::exception_ptr error)
    {
        auto &typed = static_cast<detail::Element<V> &>(element);
        typed.publish(typed.value().failed(std::move(error)));
    }
};

} // namespace tk
