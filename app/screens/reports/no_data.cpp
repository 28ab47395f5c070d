/*
 * Each call makes a new widget without a parent, so the caller owns it until a layout or parent
 * takes it over; the tile and label belong to it through its column.
 */
#include "screens/reports/no_data.h"

#include "components/dashboard/dash_icons.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz {

QWidget *noData(const QString &message, const ScreenTheme &theme)
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("noData"));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, space::k28, 0, space::k28);
    column->setSpacing(space::k6);
    // A fill with zero alpha leaves just the icon visible.
    auto *icon = new TintedTile({.fill = 0x00000000, .icon = dashIcons::kHourglass, .iconColour = colours::kInkFaint, .iconSide = 26}, theme);
    icon->setFixedSize(28, 28);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    QLabel *text = plainLabel(QStringLiteral("noDataText"), message, type::caption(), theme, colours::kInkFaint);
    text->setWordWrap(true);
    column->addWidget(text);
    return view;
}

} // namespace oz
