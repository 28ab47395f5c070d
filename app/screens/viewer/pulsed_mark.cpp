/*
 * Turns a new pulse value into a scheduled repaint, in which the subclass's paintMark draws with a
 * painter already set to antialias.
 */
#include "screens/viewer/pulsed_mark.h"

#include <QPainter>

namespace oz {

PulsedMark::PulsedMark(const QString &objectName, QSize size)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(size);
}

void PulsedMark::setPulse(double pulse)
{
    if (pulse == m_pulse)
        return;
    m_pulse = pulse;
    update();
}

void PulsedMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintMark(painter);
}

} // namespace oz
