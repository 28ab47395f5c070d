#pragma once
// What a workspace section shows instead of its content: a card of three placeholder rows
// while the organization loads, and the error card with "Retry" when it could not be loaded.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz::settings {

[[nodiscard]] QWidget *loadingGroup(const ScreenTheme &theme, int rows = 3);
[[nodiscard]] QWidget *errorGroup(std::function<void()> retry, const ScreenTheme &theme);

} // namespace oz::settings
