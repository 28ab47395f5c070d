#pragma once
// The 1 × 20 vertical rule between a field's content and its buttons.
#include "components/screen_theme.h"

class QWidget;

namespace oz {

[[nodiscard]] QWidget *fieldDivider(const ScreenTheme &theme, QWidget *parent = nullptr);

} // namespace oz
