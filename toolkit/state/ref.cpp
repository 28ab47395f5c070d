/*
 * Ties a listener's slot to a context QObject, whose destruction detaches it.
 */
#include "toolkit/state/ref.h"

namespace tk {

ProviderSubscription Ref::bind(const std::shared_ptr<detail::SubscriptionSlot> &slot, QObject *context) const
{
    std::weak_ptr<detail::SubscriptionSlot> weak = slot;
    // The slot is captured weakly, so the connection does not keep it alive.
    slot->contextConnection = QObject::connect(context, &QObject::destroyed, [weak] {
        if (const auto live = weak.lock(); live && live->element)
            live->element->detachListener(*live);
    });
    return ProviderSubscription(weak);
}

} // namespace tk
