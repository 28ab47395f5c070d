/*
 * Draws a pill-shaped chip whose width follows its content. The render method stores the count and
 * the selected state, then asks for a new layout and a repaint, and sizeHint and paintEvent both
 * work from those stored values. The two add up the same padding, label width, gap and badge
 * width, so a change to one has to be made in the other or the badge no longer fits.
 */
#include "screens/materials/stock_filter_chip.h"

#include "core/theme/theme_tokens.h"
#include "screens/materials/stock_transaction_rules.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace oz {

namespace {

constexpr int kStockChipHeight = 36;
constexpr int kStockChipPadding = 16;
constexpr int kStockChipBadgeHeight = 20;

} // namespace

StockFilterChip::StockFilterChip(const QString &label, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_hover(this)
{
    setObjectName(QStringLiteral("chip_") + label);
    setText(label);
    setFont(type::buttonSmall());
    setCursor(Qt::PointingHandCursor);
    // Fixed both ways, so a layout holds the chip at sizeHint and its width changes only when that
    // hint does.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StockFilterChip::render(int count, bool selected)
{
    if (count == m_count && selected == m_selected)
        return;
    m_count = count;
    m_selected = selected;
    // The badge may have appeared, vanished or widened, so the layout has to ask for sizeHint
    // again; a repaint alone would keep the old width.
    updateGeometry();
    update();
}

int StockFilterChip::badgeWidth() const
{
    if (!showsBadge())
        return 0;
    // The width never falls below the height, so a short count sits in a full circle: digits 7
    // wide give 19, raised to 20, while digits 22 wide give 34.
    return std::max(kStockChipBadgeHeight, QFontMetrics(type::badge()).horizontalAdvance(QString::number(m_count)) + 12);
}

QSize StockFilterChip::sizeHint() const
{
    const int label = QFontMetrics(font()).horizontalAdvance(text());
    return {kStockChipPadding * 2 + label + (showsBadge() ? space::k8 + badgeWidth() : 0), kStockChipHeight};
}

void StockFilterChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-wide frame on whole pixels and keeps it inside the
    // widget. At 36 high the shape is 35 high, with corners of 17.5.
    const QRectF chip = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal corner = chip.height() / 2;
    const QColor fill = m_selected ? m_theme(stockColours::kChip) : m_theme(m_hover.isOn() ? colours::kSurfaceMuted : colours::kSurface);
    painter.setPen(m_selected ? Qt::NoPen : QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(chip, corner, corner);
    const QColor ink = m_selected ? QColor::fromRgba(colours::kOnPrimary) : m_theme(colours::kInkSoft);
    painter.setPen(ink);
    painter.setFont(font());
    const int label = QFontMetrics(font()).horizontalAdvance(text());
    painter.drawText(QRectF(kStockChipPadding, 0, label + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (!showsBadge())
        return;
    const QRectF badge(kStockChipPadding + label + space::k8, (height() - kStockChipBadgeHeight) / 2.0, badgeWidth(), kStockChipBadgeHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_selected ? faded(QColor::fromRgba(colours::kOnPrimary), 0.25) : m_theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(badge, kStockChipBadgeHeight / 2.0, kStockChipBadgeHeight / 2.0);
    painter.setPen(ink);
    painter.setFont(type::badge());
    painter.drawText(badge, Qt::AlignCenter, QString::number(m_count));
}

} // namespace oz
