#pragma once
// A scroll area that lets the page behind show through and draws its vertical bar as a slim
// slate handle on no track, in the theme's colours, kept toned when the theme changes; on a
// list view, only the bar.
#include "components/screen_theme.h"

#include <QMargins>

class QAbstractScrollArea;

namespace oz {

// `barMargins` keep the bar clear of the area's edges (left, top, right, bottom).
void keepSlimScrollBar(QAbstractScrollArea *scroll, ScreenTheme theme, QMargins barMargins = {});

} // namespace oz
