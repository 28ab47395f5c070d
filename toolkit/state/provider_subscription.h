#pragma once
// A handle to one watch or listen. Dropping it changes nothing: the subscription ends with its
// context QObject or its container. close() ends it sooner, for example before watching
// another family member.
#include <memory>

namespace tk {

namespace detail {
struct SubscriptionSlot;
}

class ProviderSubscription final
{
public:
    ProviderSubscription() = default;
    explicit ProviderSubscription(std::weak_ptr<detail::SubscriptionSlot> slot) : m_slot(std::move(slot)) {}

    void close();
    [[nodiscard]] bool isActive() const;

private:
    std::weak_ptr<detail::SubscriptionSlot> m_slot;
};

} // namespace tk
