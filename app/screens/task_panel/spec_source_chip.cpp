/*
 * Paints a small numbered circle for the sheet a spec came from, or leaves the slot blank.
 * setSheet stores the sheet, and text() and paintEvent read it from there.
 */
#include "screens/task_panel/spec_source_chip.h"

#include "core/theme/app_fonts.h"

#include <QPainter>

namespace oz {

SpecSourceChip::SpecSourceChip(int slotWidth, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("specSourceChip"));
    setFixedWidth(slotWidth);
}

void SpecSourceChip::setSheet(const std::optional<SpecSheetDetails> &sheet)
{
    // An unchanged sheet returns early, so repeated calls cost no repaint.
    if (sheet == m_sheet)
        return;
    m_sheet = sheet;
    setToolTip(sheet ? QStringLiteral("Extracted from ") + sheet->fileName : QString());
    update();
}

QString SpecSourceChip::text() const
{
    return m_sheet ? QStringLiteral("S") + QString::number(m_sheet->number) : QString();
}

void SpecSourceChip::paintEvent(QPaintEvent *)
{
    if (!m_sheet)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = QColor::fromRgba(m_sheet->colour);
    QColor fill = ink;
    fill.setAlphaF(0.15);
    QColor border = ink;
    border.setAlphaF(0.5);
    // The half-point inset and the side of 15 make the 1 point outline fill exactly 16 points,
    // from 0 to 16 across.
    const QRectF circle(0.5, (height() - kSide) / 2.0 + 0.5, kSide - 1, kSide - 1);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    painter.setPen(ink);
    painter.setFont(AppFonts::ui(7.5, 700));
    painter.drawText(circle, Qt::AlignCenter, text());
}

} // namespace oz
