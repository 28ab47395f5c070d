#include "components/slim_scroll_area.h"

#include "components/keep_toned.h"
#include "core/theme/scroll_bar_rules.h"
#include "core/theme/theme_tokens.h"

#include <QAbstractScrollArea>

namespace oz {

void keepSlimScrollBar(QAbstractScrollArea *scroll, ScreenTheme theme, QMargins barMargins)
{
    keepStyleSheet(scroll, [theme = std::move(theme), barMargins] {
        return QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }\n")
               + scrollBarRules(theme(colours::kBorderStrong), barMargins);
    });
}

} // namespace oz
