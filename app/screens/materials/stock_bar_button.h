#pragma once
// An icon-only round button of the stock pages' title bars (back, download, export, refresh,
// details): a 36-point circle that fills light grey under the pointer, pressed or focused by the
// keyboard, its drawing in the ink or in the accent it is given (setAccent), its label a tooltip.
#include "components/role_button.h"

#include <functional>

namespace oz {

inline constexpr int kStockBarButtonSide = 36;

[[nodiscard]] RoleButton *stockBarButton(const QString &objectName, const char *drawing, const QString &toolTip,
                                         std::function<void()> onTap, ScreenTheme theme, QWidget *parent = nullptr);

} // namespace oz
