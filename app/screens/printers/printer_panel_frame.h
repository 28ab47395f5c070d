#pragma once
// How the side panel's contents stand in the panel: the header bar on top, the body scrolling
// under it on the panel's own background, and the footer of buttons at the bottom.
#include "components/screen_theme.h"

class QLayout;
class QScrollArea;
class QWidget;

namespace oz {

QScrollArea *layOutPanel(QWidget *panel, QWidget *header, QWidget *body, QLayout *footer, const ScreenTheme &theme);

} // namespace oz
