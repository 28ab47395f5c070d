#pragma once
// The scrolling body of a drawer panel: frameless, see-through, vertical only, with the slim bar.
#include "components/screen_theme.h"

class QScrollArea;
class QWidget;

namespace oz {

// Takes `body`.
[[nodiscard]] QScrollArea *drawerScrollArea(const QString &objectName, QWidget *body, const ScreenTheme &theme);

} // namespace oz
