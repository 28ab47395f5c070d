#pragma once
// The live node of one provider with its value of type V: a typed shell over ElementBase, which
// holds the value as a shared immutable V. Publishing an equal value (when V has ==) changes
// nothing; a new value marks dependents and calls the listeners in order.
#include "toolkit/state/detail/element_base.h"
#include "toolkit/state/detail/subscription_slot.h"

#include <concepts>
#include <functional>
#include <memory>

namespace tk::detail {

template<typename V>
class Element final : public ElementBase
{
public:
    using Build = std::function<void(Element &, Ref)>;
    // Called with the previous value (nullptr when there was none) and the new one.
    using Callback = std::function<void(const V *previous, const V &next)>;

    Element(ProviderContainer &container, ProviderId id, ProviderOptions options, Build build)
        : ElementBase(container, std::move(id), std::move(options)), m_build(std::move(build))
    {
    }

    const V &read() { return *static_cast<const V *>(readErased()); }
    // The current value without settling freshness; only valid when hasValue().
    [[nodiscard]] const V &value() const { return *static_cast<const V *>(currentValue()); }

    void publish(V next) { publishErased(std::make_shared<const V>(std::move(next)), equality()); }

    // Every value this element holds is a V: publish made it.
    std::shared_ptr<SubscriptionSlot> listen(Callback callback)
    {
        return listenErased([callback = std::move(callback)](const void *previous, const void *next) {
            callback(static_cast<const V *>(previous), *static_cast<const V *>(next));
        });
    }

protected:
    void runBuild(Ref ref) override; // defined in ref.h, where Ref is complete

private:
    static Equality equality()
    {
        if constexpr (std::equality_comparable<V>)
            return [](const void *current, const void *next) { return *static_cast<const V *>(current) == *static_cast<const V *>(next); };
        else
            return nullptr;
    }

    Build m_build;
};

} // namespace tk::detail
