/*
 * Ties keepApplied() to the theme's retone event; the style sheet form calls its function anew
 * each time, so the sheet is built from current colours.
 */
#include "components/keep_toned.h"

#include "components/keep_applied.h"
#include "core/theme/app_theme.h"

namespace oz {

void keepToned(QWidget *widget, std::function<void()> apply)
{
    keepApplied(widget, AppTheme::retoneEvent(), std::move(apply));
}

void keepStyleSheet(QWidget *widget, std::function<QString()> sheet)
{
    keepToned(widget, [widget, sheet = std::move(sheet)] { widget->setStyleSheet(sheet()); });
}

} // namespace oz
