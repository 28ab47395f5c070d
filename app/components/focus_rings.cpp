/*
 * Mixes the focus rings from two fixed tokens without a ScreenTheme, so they are alike in either
 * theme.
 */
#include "components/focus_rings.h"

#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"

namespace oz {

QColor focusRingOnFill()
{
    return faded(QColor::fromRgba(colours::kOnPrimary), 0.7);
}

QColor focusRingAccent()
{
    return QColor::fromRgba(colours::kPrimary);
}

QColor focusRingOnSurface()
{
    return faded(QColor::fromRgba(colours::kPrimary), 0.45);
}

} // namespace oz
