/*
 * Resolves a key to its navigator through one shared QPointer, so binding any copy rebinds them
 * all and a destroyed navigator reads as nullptr.
 */
#include "toolkit/navigation/navigator_key.h"

#include "toolkit/navigation/navigator.h"

namespace tk {

NavigatorKey::NavigatorKey() : m_target(std::make_shared<QPointer<Navigator>>()) {}

Navigator *NavigatorKey::navigator() const
{
    return m_target->data();
}

Overlay *NavigatorKey::overlay() const
{
    Navigator *current = navigator();
    return current ? current->overlay() : nullptr;
}

void NavigatorKey::bind(Navigator *navigator) const
{
    *m_target = navigator;
}

} // namespace tk
