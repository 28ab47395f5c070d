#pragma once
// What every provider description shares: a constant value that names one entry of a
// container. Copies name the same entry.
#include "toolkit/state/detail/provider_core.h"
#include "toolkit/state/override.h"

namespace tk {

template<typename V>
class ProviderBase
{
public:
    // The value a read or watch gives.
    using Value = V;

    [[nodiscard]] const detail::ProviderCore<V> &core() const { return *m_core; }

protected:
    explicit ProviderBase(detail::CorePtr<V> core) : m_core(std::move(core)) {}

    [[nodiscard]] Override overrideWithBuild(typename detail::Element<V>::Build build) const
    {
        auto replacement = std::make_shared<detail::ProviderCore<V>>(*m_core);
        replacement->build = std::move(build);
        return Override{m_core->id, std::move(replacement)};
    }

private:
    detail::CorePtr<V> m_core;
};

} // namespace tk
