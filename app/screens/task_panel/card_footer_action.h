#pragma once
// The action strip at the foot of a card of the task panel: an icon and a label in slate grey
// across the card's width, its bottom corners rounded with the card's 12-point corners. Under
// the pointer both turn blue on a near-white ground (the ground eased over 140 ms); the whole
// strip takes the tap. For accessibility it is a button named by its label.
#include "components/role_button.h"
#include "screens/task_panel/panel_icons.h"

namespace oz {

inline constexpr int kCardFooterActionHeight = 40;

[[nodiscard]] RoleButton *cardFooterAction(PanelIcon icon, const QString &label, ScreenTheme theme = ScreenTheme::current(),
                                           QWidget *parent = nullptr);

} // namespace oz
