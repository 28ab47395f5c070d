/*
 * Picks the message and tone for a pin change; the window's width matters for a pin, not for an
 * unpin.
 */
#include "screens/shell/pin_notice.h"

namespace oz {

PinNotice pinNotice(bool pinned, bool wideWindow)
{
    if (!pinned)
        return {.message = QStringLiteral("Project removed from pins"), .tone = ToastTone::info};
    return {.message = wideWindow ? QStringLiteral("Project pinned to sidebar") : QStringLiteral("Project pinned"),
            .tone = ToastTone::success};
}

} // namespace oz
