#pragma once
// The barrier behind a dialog that must be answered: the theme's barrier colour, and clicks
// beside the dialog do nothing. The colour is the one of the look the dialog opened in.
#include "components/screen_theme.h"

#include <toolkit/navigation/modal_barrier.h>

#include <QString>

namespace oz {

[[nodiscard]] tk::BarrierOptions blockingBarrier(const ScreenTheme &theme, const QString &accessibleName);

} // namespace oz
