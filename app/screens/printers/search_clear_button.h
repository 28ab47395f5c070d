#pragma once
// The "×" at the end of a search field that empties it: the glyph alone, in the field's muted ink,
// with a hand pointer; the kit's button in a look without padding, so the glyph has its square.
// It takes no focus: the field keeps the keyboard; the glyph is for the pointer.
#include "components/role_button.h"

namespace oz {

[[nodiscard]] RoleButton *searchClearButton(ScreenTheme theme, QWidget *parent = nullptr);

} // namespace oz
