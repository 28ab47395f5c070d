/*
 * Draws a three-quarter ring that turns and fades with the busy state. setBusy starts the spin and
 * sends the fade towards 1 or 0; each fade step repaints and decides whether the spin goes on, so
 * the ring still turns while it fades out.
 */
#include "screens/people/attendance_busy_mark.h"

#include "components/clock_tween.h"
#include "screens/people/attendance_spin.h"
#include "screens/people/people_tokens.h"

#include <QPainter>

namespace oz::people {

AttendanceBusyMark::AttendanceBusyMark(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_fade(new ClockTween(0, kFade,
                            [this](double value) {
                                // The ring stops turning once it has faded away.
                                m_spin->setRunning(m_busy || value > 0);
                                update();
                            },
                            this))
    , m_spin(new AttendanceSpin(this))
{
    setObjectName(QStringLiteral("attendanceBusy"));
    setFixedSize(sizeHint());
    connect(m_spin, &AttendanceSpin::changed, this, qOverload<>(&QWidget::update));
}

void AttendanceBusyMark::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        m_spin->setRunning(true);
    m_fade->moveTo(busy ? 1 : 0);
}

qreal AttendanceBusyMark::opacity() const
{
    return m_fade->value();
}

void AttendanceBusyMark::paintEvent(QPaintEvent *)
{
    if (opacity() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    QPen ring(T(m_theme).slate400(), 1.6);
    ring.setCapStyle(Qt::RoundCap);
    painter.setPen(ring);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. So 90 is the
    // top and subtracting the angle turns the ring clockwise: at angle 90 the arc starts at three
    // o'clock.
    painter.drawArc(QRectF(rect()).adjusted(1, 1, -1, -1), int((90 - m_spin->angle()) * 16), 270 * 16);
}

} // namespace oz::people
