#pragma once
// A replacement for one provider (or one family member) in one container, given at the
// container's construction: `ProviderContainer container({sessionProvider.overrideWithValue(session)});`
#include "toolkit/state/detail/provider_id.h"

#include <memory>

namespace tk {

struct Override {
    detail::ProviderId id;
    // A detail::ProviderCore<V> of the overridden provider's value type.
    std::shared_ptr<const void> core;
};

} // namespace tk
