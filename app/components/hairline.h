#pragma once
// A rule one point high across its row, in a colour token read through the theme: between a
// dialog's body and its footer, between the actions of a sheet.
#include "components/screen_theme.h"

class QWidget;

namespace oz {

[[nodiscard]] QWidget *hairline(QRgb colour, const ScreenTheme &theme, QWidget *parent = nullptr);

} // namespace oz
