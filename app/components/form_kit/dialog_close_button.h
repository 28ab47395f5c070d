#pragma once
// The close button of dialogs: a small cross in a 28 × 28 outlined square that fills lightly and
// darkens its cross while hovered, an IconSquare that takes the focus. Used as it is by the
// materials dialogs; the modal shell gives it its toned theme.
#include "components/form_kit/icon_button.h"

#include <functional>

namespace oz {

[[nodiscard]] RoleButton *dialogCloseButton(std::function<void()> onTap, ScreenTheme theme = {}, QWidget *parent = nullptr);

} // namespace oz
