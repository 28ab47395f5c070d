#pragma once
// A scroll area that lets the page behind show through and draws its bars as the root look's
// slim slate handle on no track, in the theme's colours even where no root look reaches, kept
// toned when the theme changes, its vertical bar held clear of the edges; on a list view, only the bars.
#include "components/screen_theme.h"

#include <QMargins>

class QAbstractScrollArea;

namespace oz {

// `barMargins` keep the vertical bar clear of the area's edges (left, top, right, bottom).
void keepSlimScrollBar(QAbstractScrollArea *scroll, ScreenTheme theme, QMargins barMargins = {});

} // namespace oz
