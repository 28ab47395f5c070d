/*
 * Paints one captioned figure directly, without child labels. render() stores the value, its unit
 * and its colour and asks for a repaint; paintEvent then works out the whole layout from those
 * fields and the current width. The font helpers serve both measuring and drawing, so the text is
 * cut at the width it is really drawn with.
 */
#include "screens/materials/stat_tile.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace oz {
namespace {

constexpr int kTileHeight = 72;
constexpr int kTilePadding = 12;

QFont captionFont()
{
    QFont font = AppFonts::ui(11, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

QFont valueFont()
{
    return AppFonts::ui(20, 700);
}

QFont unitFont()
{
    return AppFonts::ui(12, 500);
}

} // namespace

StatTile::StatTile(const QString &objectName, const QString &caption, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_caption(caption)
    , m_valueColour(colours::kInk)
{
    setObjectName(objectName);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatTile::render(const QString &value, const QString &unit, QRgb valueColour)
{
    // An unchanged figure returns here, so rendering the same data again causes no repaint.
    if (value == m_value && unit == m_unit && valueColour == m_valueColour)
        return;
    m_value = value;
    m_unit = unit;
    m_valueColour = valueColour;
    update();
}

QSize StatTile::sizeHint() const
{
    return {160, kTileHeight};
}

QSize StatTile::minimumSizeHint() const
{
    return {60, kTileHeight};
}

void StatTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts the 1-wide outline on whole pixels: a 160-wide tile gets a
    // box from 0.5 to 159.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kPage));
    painter.drawRoundedRect(box, radius::k10, radius::k10);

    const qreal left = kTilePadding;
    const qreal width = box.width() - 2 * kTilePadding;
    painter.setFont(captionFont());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(left, kTilePadding, width, 16), Qt::AlignLeft | Qt::AlignVCenter, m_caption.toUpper());

    // The value takes what the unit leaves of the width, cut when it needs more.
    const QRectF line(left, kTilePadding + 20, width, 30);
    const QFontMetricsF unitMetrics(unitFont());
    // The 4 is the gap before the unit. With 135 of line width and a unit 20 wide, the value may
    // take 111; without a unit it gets all 135.
    const qreal unitWidth = m_unit.isEmpty() ? 0 : unitMetrics.horizontalAdvance(m_unit) + 4;
    const QFontMetricsF valueMetrics(valueFont());
    // The floor of 0 keeps the width from turning negative when the unit alone is wider than a
    // very narrow tile.
    const QString shown = valueMetrics.elidedText(m_value, Qt::ElideRight, std::max(0.0, line.width() - unitWidth));
    painter.setFont(valueFont());
    painter.setPen(m_theme(m_valueColour));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, shown);
    if (!m_unit.isEmpty()) {
        // Measured on the cut text, so the unit follows the ellipsis and not the end of the full
        // value.
        const qreal valueWidth = valueMetrics.horizontalAdvance(shown);
        painter.setFont(unitFont());
        painter.setPen(m_theme(colours::kInkMuted));
        // The line is 3 shorter here, which lifts the small type towards the baseline of the large
        // value.
        painter.drawText(QRectF(line.left() + valueWidth + 4, line.top(), unitWidth, line.height() - 3),
                         Qt::AlignLeft | Qt::AlignBottom, m_unit);
    }
}

} // namespace oz
