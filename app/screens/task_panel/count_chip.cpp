/*
 * Measures and paints a count as a pill on a painter the caller owns; both functions use the same
 * font and width, so space reserved beforehand matches what is drawn.
 */
#include "screens/task_panel/count_chip.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace oz {
namespace {

QFont chipFont()
{
    return AppFonts::ui(11, 700);
}

} // namespace

qreal countChipWidth(int count)
{
    const qreal text = QFontMetricsF(chipFont()).horizontalAdvance(QString::number(count));
    // Never narrower than it is high: a digit 5 wide needs 17 and gets 18, a circle, while a text
    // 14 wide gets 26.
    return std::max<qreal>(kCountChipHeight, text + 2 * space::k6);
}

qreal paintCountChip(QPainter &painter, qreal left, qreal centreY, int count, bool highlight, const ScreenTheme &theme)
{
    const qreal width = countChipWidth(count);
    const QRectF pill(left, centreY - kCountChipHeight / 2.0, width, kCountChipHeight);
    // Restored below, so the caller's pen, brush and font survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlight ? theme(colours::kPrimary) : theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(pill, kCountChipHeight / 2.0, kCountChipHeight / 2.0);
    painter.setFont(chipFont());
    painter.setPen(highlight ? QColor::fromRgba(colours::kOnPrimary) : theme(colours::kInkSlate));
    painter.drawText(pill, Qt::AlignCenter, QString::number(count));
    painter.restore();
    return width;
}

} // namespace oz
