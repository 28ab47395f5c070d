#pragma once
// How a material form stands in the drawer: its header on top, its cards in a column at most
// 680 points wide that scrolls, and its footer at the bottom.
#include "components/screen_theme.h"

#include <vector>

class QWidget;

namespace oz {

void layOutMaterialForm(QWidget *form, QWidget *header, const std::vector<QWidget *> &cards, QWidget *footer, const ScreenTheme &theme);

} // namespace oz
