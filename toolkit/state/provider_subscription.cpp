/*
 * Ends or checks a subscription through a weak slot, so a handle may outlive its listener.
 */
#include "toolkit/state/provider_subscription.h"

#include "toolkit/state/detail/element_base.h"
#include "toolkit/state/detail/subscription_slot.h"
#include "toolkit/state/provider_container.h"

namespace tk {

void ProviderSubscription::close()
{
    if (const auto slot = m_slot.lock(); slot && slot->element) {
        // Holds back any flush until detachListener() has returned.
        ProviderContainer::Batch batch(slot->element->container());
        slot->element->detachListener(*slot);
    }
}

bool ProviderSubscription::isActive() const
{
    const auto slot = m_slot.lock();
    return slot && slot->element;
}

} // namespace tk
