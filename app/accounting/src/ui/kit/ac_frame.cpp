/*
 * Paints a rounded, outlined surface behind whatever children the widget holds.
 */
#include "accounting/src/ui/kit/ac_frame.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QPainter>

namespace oz::accounting {

void AcFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AcColors::line(), 1));
    painter.setBrush(AcColors::surface());
    // A 1-wide line straddles its path, so the half-point inset keeps it inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

} // namespace oz::accounting
