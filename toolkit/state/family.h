#pragma once
// One provider per key value: equal keys share one entry, a different key gets its own. The
// key supplies == and a hash, either a std::hash<K> specialisation or, when there is none,
// qHash(const K &, size_t) found by argument-dependent lookup. P is the kind of each member.
//
//   inline const tk::Family<TaskFilter, tk::NotifierProvider<TaskCacheNotifier>> taskCacheProvider{
//       [](tk::Ref ref, const TaskFilter &filter) { return std::make_unique<TaskCacheNotifier>(filter, ref); },
//       {.name = "taskCacheProvider"}};
//   ref.watch(taskCacheProvider(filter), this, [this](const FilteredTaskCacheState &state) { render(state); });
#include "toolkit/state/detail/provider_id.h"
#include "toolkit/state/provider_options.h"
#include "toolkit/state/ref.h"

#include <functional>
#include <memory>

namespace tk {

template<detail::FamilyKey K, typename P>
class Family final
{
public:
    using Build = std::function<typename P::Result(Ref, const K &)>;

    explicit Family(Build build, ProviderOptions options = {})
        : m_shared(std::make_shared<Shared>(Shared{std::move(build), std::move(options)}))
    {
    }

    [[nodiscard]] P operator()(const K &key) const
    {
        auto core = std::make_shared<detail::ProviderCore<typename P::Value>>();
        core->id = detail::ProviderId{m_shared.get(), std::make_shared<detail::ProviderKey<K>>(key)};
        core->options = m_shared->options;
        core->build = P::adapt([build = m_shared->build, key](Ref ref) { return build(std::move(ref), key); });
        return P(std::move(core));
    }

private:
    struct Shared {
        Build build;
        ProviderOptions options;
    };
    std::shared_ptr<const Shared> m_shared;
};

} // namespace tk
