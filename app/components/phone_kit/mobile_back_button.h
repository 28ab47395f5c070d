#pragma once
// The back button of a pushed phone page, the kit's button in the phone's look: Apple, a
// chevron and the label of the page below in the accent; Material, an arrow in slate with the
// label as its tooltip. Either fades while pressed; its accessible name is the label ("Back"
// without one). A press closes the page in its navigator.
//
//   row->addWidget(mobileBackButton(previousTitle, theme));
#include "components/screen_theme.h"

#include <QString>

class QWidget;

namespace oz {

class RoleButton;

[[nodiscard]] RoleButton *mobileBackButton(const QString &previousPageTitle, ScreenTheme theme, QWidget *parent = nullptr);

} // namespace oz
