#include "components/slim_scroll_area.h"

#include "components/keep_toned.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QAbstractScrollArea>

namespace oz {

void keepSlimScrollBar(QAbstractScrollArea *scroll, ScreenTheme theme, QMargins barMargins)
{
    keepToned(scroll, [scroll, theme = std::move(theme), barMargins] {
        scroll->setStyleSheet(
            QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                           "QScrollBar:vertical { width: 10px; margin: %2px %3px %4px %5px; background: transparent; }"
                           "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 32px; }"
                           "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                           "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
                .arg(cssColour(theme(colours::kBorderStrong)))
                .arg(barMargins.top())
                .arg(barMargins.right())
                .arg(barMargins.bottom())
                .arg(barMargins.left()));
    });
}

} // namespace oz
