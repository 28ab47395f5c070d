#pragma once
// The stock-in form's way to the scanner: a large blue rounded square with a white barcode
// viewfinder, a shade darker under the pointer; its label a tooltip.
#include "components/role_button.h"

namespace oz {

inline constexpr int kStockScanButtonSide = 56;

[[nodiscard]] RoleButton *stockScanButton(const QString &objectName, const QString &toolTip, ScreenTheme theme,
                                          QWidget *parent = nullptr);

} // namespace oz
