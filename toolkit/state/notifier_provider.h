#pragma once
// A provider of a state holder N (a tk::StateNotifier<S>): read and watch give its state S,
// ref.notifier(provider) gives the holder. A rebuild (a watched provider changed) disposes
// the old holder and builds a new one.
//
//   inline const tk::NotifierProvider<TaskNotifier> taskNotifierProvider{[](tk::Ref ref) {
//       return std::make_unique<TaskNotifier>(ref.watch(taskRepoProvider), ref.watch(clientProvider), ref);
//   }, {.name = "taskNotifierProvider"}};
//   container.notifier(taskNotifierProvider).loadAll();
//   const TaskState &state = container.read(taskNotifierProvider);
#include "toolkit/state/provider_base.h"
#include "toolkit/state/ref.h"

#include <memory>

namespace tk {

template<typename N>
class NotifierProvider final : public ProviderBase<typename N::State>
{
public:
    using S = typename N::State;
    using Result = std::unique_ptr<N>;
    using Build = std::function<std::unique_ptr<N>(Ref)>;

    explicit NotifierProvider(Build build, ProviderOptions options = {})
        : ProviderBase<S>(detail::makeCore<S>(std::move(options), adapt(std::move(build))))
    {
    }
    // Used by Family for its members.
    explicit NotifierProvider(detail::CorePtr<S> core) : ProviderBase<S>(std::move(core)) {}

    // Builds another holder (a fake, in tests) in this container.
    [[nodiscard]] Override overrideWith(Build build) const { return this->overrideWithBuild(adapt(std::move(build))); }

    [[nodiscard]] static typename detail::Element<S>::Build adapt(Build build)
    {
        return [build = std::move(build)](detail::Element<S> &element, Ref ref) {
            std::shared_ptr<N> holder(build(std::move(ref)).release(), [](N *disposed) {
                disposed->dispose();
                delete disposed;
            });
            element.publish(holder->state());
            holder->setStateListener([&element](const S &state) { element.publish(state); });
            element.setObject(std::move(holder));
        };
    }
};

} // namespace tk
