#pragma once
// The style sheet rules of the application's scroll bars: a slim rounded handle on no track and
// no step buttons, vertical and horizontal. The root look gives them to every scroll area, so a
// dark page never shows the platform's light bar; a scroll area that keeps its bar clear of its
// edges asks for them again with its own margins.
#include <QMargins>
#include <QString>

class QColor;

namespace oz {

// `verticalMargins` keep the vertical bar clear of the area's edges (left, top, right, bottom).
[[nodiscard]] QString scrollBarRules(const QColor &handle, QMargins verticalMargins = {});

} // namespace oz
