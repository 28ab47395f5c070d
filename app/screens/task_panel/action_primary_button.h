#pragma once
// The action bar's main button: 38 points high, its icon (or, while busy, a spinner) then its
// label on one line, centred. Enabled, it is filled in its colour with white text and a soft
// shadow of that colour, darker under the pointer and darker still while pressed; busy, very
// light grey with a wait cursor; disabled, light grey with a not-allowed cursor.
#include "components/role_button.h"
#include "screens/task_panel/action_bar_content.h"

namespace oz {

// The height of the action bar's buttons.
inline constexpr int kActionButtonHeight = 38;

[[nodiscard]] RoleButton *actionPrimaryButton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

// Shows `content` on a button made by actionPrimaryButton: its label, icon and colour, offered
// only when the content says so.
void showPrimaryAction(RoleButton *button, const PrimaryActionContent &content);

} // namespace oz
