/*
 * Paints a whole card as one button: a tile with an icon, a title, a line on the number of staff,
 * and a chevron. The base class handles presses and emits clicked, so the code here supplies only
 * the look and the size. The count m_assigned decides both the wording from line() and whether a
 * badge follows it.
 */
#include "screens/printers/printer_staff_card.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_icons.h"

#include <QPainter>

namespace oz {

PrinterStaffCard::PrinterStaffCard(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(theme)
{
    setObjectName(QStringLiteral("staffCard"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString PrinterStaffCard::line() const
{
    // A count of 3 gives "3 staff assigned", and 0 gives the invitation to tap.
    return m_assigned == 0 ? QStringLiteral("Tap to assign staff members") : QString::number(m_assigned) + QStringLiteral(" staff assigned");
}

QSize PrinterStaffCard::sizeHint() const
{
    // The height is fixed by the size policy, and the offsets in paintEvent are chosen within
    // these 76; the width may grow.
    return {300, 76};
}

void PrinterStaffCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    // QAbstractButton repaints itself on press and release, so reading isDown() here is enough.
    painter.setBrush(m_theme(isDown() ? colours::kSurfaceMuted : colours::kSurface));
    painter.drawRoundedRect(card, radius::k12, radius::k12);

    const QRectF tile(card.left() + 16, card.center().y() - 20, 40, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kVioletSoft));
    painter.drawRoundedRect(tile, radius::k10, radius::k10);
    paintLineDrawing(painter, printerIcons::kPeople, tile.adjusted(9, 9, -9, -9), m_theme(colours::kViolet));
    // The chevron is 20 wide and ends 16 before the card's right edge, the same inset as the tile
    // has on the left.
    paintLineDrawing(painter, printerIcons::kChevronRight, QRectF(card.right() - 36, card.center().y() - 10, 20, 20),
                     m_theme(colours::kInkFaint));

    const qreal left = tile.right() + 14;
    painter.setFont(AppFonts::ui(15, 600));
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(left, card.top() + 16, 200, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Assigned Staff"));
    painter.setFont(type::caption());
    painter.setPen(m_theme(colours::kInkMuted));
    // Measured after setFont, so the width is that of the caption font. The extra 1 leaves room
    // for rounding, and the badge is placed from this width.
    const qreal lineWidth = QFontMetricsF(painter.font()).horizontalAdvance(line()) + 1;
    painter.drawText(QRectF(left, card.top() + 40, lineWidth, 18), Qt::AlignLeft | Qt::AlignVCenter, line());
    if (m_assigned > 0) {
        // The badge shares the line's top and height, 8 to its right; a radius of 9 on a height of
        // 18 makes its ends round.
        const QRectF badge(left + lineWidth + 8, card.top() + 40, 22, 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kPrimary));
        painter.drawRoundedRect(badge, 9, 9);
        painter.setFont(type::badge());
        // Taken straight from the constant and not through the theme, so the number has the same
        // colour in every theme.
        painter.setPen(QColor::fromRgba(colours::kOnPrimary));
        painter.drawText(badge, Qt::AlignCenter, QString::number(m_assigned));
    }
}

} // namespace oz
