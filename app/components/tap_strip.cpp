/*
 * Maps pointer positions to segment indexes for hover, cursor and taps.
 */
#include "components/tap_strip.h"

#include <QMouseEvent>

namespace oz {

int TapStrip::segmentAt(const QPoint &point) const
{
    // Where segments overlap, the lowest index wins.
    for (int index = 0; index < segmentCount(); ++index) {
        if (segmentRect(index).contains(point))
            return index;
    }
    return -1;
}

// Without mouse tracking, Qt sends moves only while a button is held.
void TapStrip::mouseMoveEvent(QMouseEvent *event)
{
    const int index = segmentAt(event->position().toPoint());
    setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (index != m_hovered) {
        m_hovered = index;
        update();
    }
}

void TapStrip::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = -1;
    update();
}

// The release point alone decides the tap, wherever the press began.
void TapStrip::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = segmentAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0)
        segmentTapped(index);
}

} // namespace oz
