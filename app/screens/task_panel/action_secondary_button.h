#pragma once
// The action bar's second button: 38 points high and at least as wide, white with a light
// border, an icon and, when it has one, a bold label after it. Under the pointer an enabled
// one turns near-white with a darker border and ink; its tooltip shows after 400 ms.
#include "components/role_button.h"
#include "screens/task_panel/panel_icons.h"

#include <optional>

namespace oz {

[[nodiscard]] RoleButton *actionSecondaryButton(const QString &objectName, PanelIcon icon, const QString &tooltip,
                                                ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

// No label: the icon alone, in a square, named by its tooltip.
void showSecondaryLabel(RoleButton *button, const std::optional<QString> &label);

} // namespace oz
