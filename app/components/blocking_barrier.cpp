/*
 * Fixes the colour and dismissal of the barrier; the caller chooses only its accessible name.
 */
#include "components/blocking_barrier.h"

#include "core/theme/theme_tokens.h"

namespace oz {

tk::BarrierOptions blockingBarrier(const QString &accessibleName)
{
    return {.color = QColor::fromRgba(colours::elevation::kBarrier), .dismissible = false, .accessibleName = accessibleName};
}

} // namespace oz
