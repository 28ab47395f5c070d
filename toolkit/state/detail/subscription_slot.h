#pragma once
// The shared record behind one listener of an element: a ProviderSubscription closes it, the
// element forgets it, and whichever goes first makes the other a no-op.
#include <QMetaObject>

namespace tk::detail {

class ElementBase;

struct SubscriptionSlot {
    ElementBase *element = nullptr;
    QMetaObject::Connection contextConnection;
};

} // namespace tk::detail
