#pragma once
// The secondary button of dialogs ("Cancel"): a muted label in a thin outline that fills
// lightly while hovered and takes the accent's outline for the keyboard's focus. It takes the
// width its row gives it. The materials dialogs use it with its colours as they are; a toned
// theme makes it follow dark mode.
#include "components/role_button.h"

#include <functional>

namespace oz {

[[nodiscard]] RoleButton *dialogGhostButton(const QString &label, std::function<void()> onTap, ScreenTheme theme = {},
                                            QWidget *parent = nullptr);

} // namespace oz
