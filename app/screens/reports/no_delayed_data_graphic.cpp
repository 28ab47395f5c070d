/*
 * The whole graphic is put together in the constructor and no pointer to a part is kept, so
 * another title or message needs a new widget. The column hands the tile and labels to this
 * widget, which deletes them.
 */
#include "screens/reports/no_delayed_data_graphic.h"

#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz {

NoDelayedDataGraphic::NoDelayedDataGraphic(const QString &title, const QString &message, const char *icon, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("noDelayedDataGraphic"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, space::k16, 0, space::k16);
    column->setSpacing(space::k12);
    // Keeps the red, green and blue of the primary colour and replaces its alpha with 0x14, 20 of
    // 255 or about 8 %.
    const QRgb paleBlue = (colours::kPrimary & 0x00FFFFFF) | 0x14000000;
    auto *circle = new TintedTile({.fill = paleBlue, .radius = -1, .icon = icon, .iconColour = colours::kPrimary, .iconSide = 54}, theme);
    circle->setFixedSize(110, 110);
    column->addWidget(circle, 0, Qt::AlignHCenter);
    column->addWidget(plainLabel(QStringLiteral("noDelayTitle"), title, AppFonts::ui(16, 700), theme, colours::kInk));
    QLabel *text = plainLabel(QStringLiteral("noDelayMessage"), message, type::caption(), theme, colours::kInkMuted);
    text->setWordWrap(true);
    column->addWidget(text);
}

} // namespace oz
