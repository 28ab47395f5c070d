#pragma once
// What a provider description holds: its identity, options and how to build its value.
#include "toolkit/state/detail/element.h"

namespace tk::detail {

template<typename V>
struct ProviderCore {
    ProviderId id;
    ProviderOptions options;
    typename Element<V>::Build build;
};

template<typename V>
using CorePtr = std::shared_ptr<const ProviderCore<V>>;

// A description of its own: the core itself is the identity.
template<typename V>
CorePtr<V> makeCore(ProviderOptions options, typename Element<V>::Build build)
{
    auto core = std::make_shared<ProviderCore<V>>();
    core->id.origin = core.get();
    core->options = std::move(options);
    core->build = std::move(build);
    return core;
}

} // namespace tk::detail
