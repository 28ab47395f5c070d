/*
 * Hands out the application's functions themselves, not their present results.
 */
#include "components/screen_theme.h"

#include "core/theme/app_theme.h"
#include "core/theme/tone.h"

namespace oz {

ScreenTheme ScreenTheme::current()
{
    return {.isDark = &AppTheme::isDark, .tone = &oz::tone};
}

} // namespace oz
