#pragma once
// A plain provider: a value built from a Ref, rebuilt when a watched provider changes.
//
//   inline const tk::Provider<std::shared_ptr<TaskRepo>> taskRepoProvider{
//       [](tk::Ref) { return std::make_shared<TaskRepo>(); }, {.name = "taskRepoProvider"}};
//   inline const tk::Provider<std::shared_ptr<Client>> clientProvider{[](tk::Ref ref) {
//       auto client = std::make_shared<Client>(ref.watch(configProvider));
//       ref.onDispose([client] { client->dispose(); });
//       return client;
//   }};
//   // a slot every container must fill: reading it un-overridden throws UnimplementedError
//   inline const auto sessionProvider = tk::Provider<Session>::required("AccountingModule provides the session");
//   tk::ProviderContainer container({sessionProvider.overrideWithValue(session)});
#include "toolkit/state/provider_base.h"
#include "toolkit/state/ref.h"
#include "toolkit/state/unimplemented_error.h"

namespace tk {

template<typename T>
class Provider final : public ProviderBase<T>
{
public:
    using Result = T;
    using Build = std::function<T(Ref)>;

    explicit Provider(Build build, ProviderOptions options = {})
        : ProviderBase<T>(detail::makeCore<T>(std::move(options), adapt(std::move(build))))
    {
    }
    // Used by Family for its members.
    explicit Provider(detail::CorePtr<T> core) : ProviderBase<T>(std::move(core)) {}

    [[nodiscard]] static Provider required(std::string message, ProviderOptions options = {})
    {
        return Provider([message](Ref) -> T { throw UnimplementedError(message); }, std::move(options));
    }

    [[nodiscard]] Override overrideWithValue(T value) const
    {
        return this->overrideWithBuild([value](detail::Element<T> &element, Ref) { element.publish(value); });
    }

    [[nodiscard]] static typename detail::Element<T>::Build adapt(Build build)
    {
        return [build = std::move(build)](detail::Element<T> &element, Ref ref) { element.publish(build(std::move(ref))); };
    }
};

} // namespace tk
