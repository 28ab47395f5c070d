/*
 * Paints a fixed-height card from a few stored values, with no child widgets. Only the number can
 * change after construction, and a new one leads to a repaint. The tile is placed from the card's
 * top edge, and the number and label are then placed from the bottom of the tile, so a change to
 * the tile's size moves both and has to fit the card's height.
 */
#include "screens/materials/stock_stat_card.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace oz {
namespace {

constexpr int kStockStatIconTile = 36;
constexpr int kStockStatHeight = 112;

} // namespace

// Keeps the icon pointer without copying the drawing, so the text has to outlive the card, as a
// string literal does. The colour is kept raw and goes through the theme at each paint.
StockStatCard::StockStatCard(const QString &objectName, const char *icon, QRgb colour, const QString &label, ScreenTheme theme,
                             QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_icon(icon)
    , m_colour(colour)
    , m_label(label)
{
    setObjectName(objectName);
    // Ignored makes the layout disregard the hinted width, so the card takes whatever width it is
    // given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(kStockStatHeight);
}

void StockStatCard::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    // The size does not depend on the number, so a repaint is enough.
    update();
}

QSize StockStatCard::sizeHint() const
{
    return {100, kStockStatHeight};
}

QSize StockStatCard::minimumSizeHint() const
{
    return {60, kStockStatHeight};
}

void StockStatCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    painter.fillPath(card, m_theme(colours::kSurface));
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.drawPath(card);

    const QRect inner = rect().adjusted(space::k12, space::k12, -space::k12, -space::k12);
    const QRect tile(inner.left(), inner.top(), kStockStatIconTile, kStockStatIconTile);
    QPainterPath tilePath;
    tilePath.addRoundedRect(QRectF(tile), radius::k8, radius::k8);
    painter.fillPath(tilePath, faded(m_theme(m_colour), 0.1));
    // The inset of 8 leaves 36 - 16 = 20, the side the icon is made with, so the three numbers
    // have to change together.
    lineDrawingIcon(m_icon, m_theme(m_colour), 20).paint(&painter, tile.adjusted(8, 8, -8, -8));

    const QFont valueFont = AppFonts::ui(20, 700);
    painter.setFont(valueFont);
    painter.setPen(m_theme(colours::kInk));
    // The number's box starts 6 below the tile's last pixel row and is 26 high, so it ends where
    // the label's box begins, at 32.
    painter.drawText(QRect(inner.left(), tile.bottom() + 6, inner.width(), 26), Qt::AlignLeft | Qt::AlignVCenter, QString::number(m_value));
    const QFont labelFont = type::caption();
    painter.setFont(labelFont);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRect(inner.left(), tile.bottom() + 32, inner.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(labelFont).elidedText(m_label, Qt::ElideRight, inner.width()));
}

} // namespace oz
