#pragma once
// One action of a phone page's bar, the kit's button drawn from its MobileBarIcon in the look it
// was built in: Apple, the Apple icon in the accent, larger when prominent, on no fill, a
// 36-point tap area; Material, a filled accent circle with a white icon when prominent (4 points
// of room each side), else a plain icon in slate on a muted circle under the pointer, the label
// as the tooltip. A prominent action is a primary one, the others ghosts. A press runs the
// action.
//
//   row->addWidget(mobileBarIconButton(std::move(action), theme));
#include "components/phone_kit/mobile_page_parts.h"
#include "components/screen_theme.h"

class QWidget;

namespace oz {

class RoleButton;

[[nodiscard]] RoleButton *mobileBarIconButton(MobileBarIcon icon, ScreenTheme theme, QWidget *parent = nullptr);

} // namespace oz
