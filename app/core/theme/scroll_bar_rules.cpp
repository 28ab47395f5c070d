#include "core/theme/scroll_bar_rules.h"

#include "core/theme/css_colour.h"

#include <QColor>

namespace oz {

QString scrollBarRules(const QColor &handle, QMargins verticalMargins)
{
    // Every part is named, and the step buttons are given no size: a bar styled only in part
    // falls back to the platform's drawing for the rest, light arrows and track included.
    return QStringLiteral("QScrollBar:vertical { width: 10px; margin: %2px %3px %4px %5px; background: transparent; border: none; }\n"
                          "QScrollBar:horizontal { height: 10px; margin: 0; background: transparent; border: none; }\n"
                          "QScrollBar::handle { background: %1; border-radius: 3px; }\n"
                          "QScrollBar::handle:vertical { min-height: 32px; }\n"
                          "QScrollBar::handle:horizontal { min-width: 32px; }\n"
                          "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: transparent; }\n"
                          "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n"
                          "QAbstractScrollArea::corner { background: transparent; border: none; }\n")
        .arg(cssColour(handle))
        .arg(verticalMargins.top())
        .arg(verticalMargins.right())
        .arg(verticalMargins.bottom())
        .arg(verticalMargins.left());
}

} // namespace oz
