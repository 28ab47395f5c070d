#pragma once
// The small empty state of one chart or table of the material reports: a centred hourglass
// above the message in small grey type, with 28 points of room above and below.
#include "components/screen_theme.h"

#include <QString>

class QWidget;

namespace oz {

[[nodiscard]] QWidget *noData(const QString &message, const ScreenTheme &theme);

} // namespace oz
