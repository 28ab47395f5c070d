#pragma once
// A scroll area that lets the page behind show through and draws its bars as the root look's
// slim slate handle on no track, in the theme's colours even where no root look reaches, kept
// toned when the theme changes, its vertical bar held clear of the edges. The style sheet sits on
// the bars alone: the area and its content are see-through by their attributes.
#include "components/screen_theme.h"

#include <QMargins>

class QAbstractScrollArea;

namespace oz {

// Lets what lies behind `scroll` show through its viewport and its content (set now or later),
// without a style sheet.
void seeThroughScrollArea(QAbstractScrollArea *scroll);

// `barMargins` keep the vertical bar clear of the area's edges (left, top, right, bottom).
void keepSlimScrollBar(QAbstractScrollArea *scroll, ScreenTheme theme, QMargins barMargins = {});

} // namespace oz
