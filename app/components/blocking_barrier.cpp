#include "components/blocking_barrier.h"

#include "core/theme/theme_tokens.h"

namespace oz {

tk::BarrierOptions blockingBarrier(const ScreenTheme &theme, const QString &accessibleName)
{
    return {.color = theme.pick(colours::elevation::kBarrier), .dismissible = false, .accessibleName = accessibleName};
}

} // namespace oz
