/*
 * Turns drag steps into one clamped-at-zero offset from which the card's face, hint and haptics
 * follow.
 */
#include "screens/delivery_dashboard/delivery_swipe.h"

#include <algorithm>

namespace oz {

double DeliverySwipe::progress() const
{
    return std::clamp(m_offset / kComplete, 0.0, 1.0);
}

double DeliverySwipe::faceShift() const
{
    return std::clamp(m_offset * kFaceFactor, 0.0, kFaceMax);
}

double DeliverySwipe::hintOpacity() const
{
    return std::clamp(1 - 3 * progress(), 0.0, 1.0);
}

void DeliverySwipe::dragBy(double dx)
{
    if (m_fired)
        return;
    const double previous = m_offset;
    m_offset = std::max(0.0, m_offset + dx);
    // Comparing both sides of the step gives feedback on the crossing alone; one jump from 40 to
    // 95 gives both kinds.
    if (m_offset >= kHalfway && previous < kHalfway)
        Haptics::selectionClick();
    if (m_offset >= kComplete && previous < kComplete)
        Haptics::mediumImpact();
}

bool DeliverySwipe::release()
{
    const bool fire = m_offset >= kComplete && !m_fired;
    if (fire)
        m_fired = true;
    // Cleared on every release, while `m_fired` stays until `rearm`.
    m_offset = 0;
    return fire;
}

} // namespace oz
