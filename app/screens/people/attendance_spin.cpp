/*
 * Derives the spinner's angle from the time since it started rather than from counted ticks, so
 * late ticks don't slow it.
 */
#include "screens/people/attendance_spin.h"

#include <toolkit/async/clock.h>

namespace oz::people {

AttendanceSpin::AttendanceSpin(QObject *parent) : QObject(parent)
{
    m_ticker.setSingleShot(false);
    m_ticker.setInterval(std::chrono::milliseconds(16));
    connect(&m_ticker, &tk::Timer::timeout, this, &AttendanceSpin::changed);
}

void AttendanceSpin::setRunning(bool running)
{
    // Asking for the current state changes nothing, so a repeated start doesn't make the ring jump
    // back.
    if (running == m_ticker.isActive())
        return;
    if (running) {
        m_startedAt = tk::Clock::current().now();
        m_ticker.start();
    } else {
        m_ticker.stop();
    }
}

qreal AttendanceSpin::angle() const
{
    if (!m_ticker.isActive())
        return 0;
    const qint64 elapsed = m_startedAt.msecsTo(tk::Clock::current().now());
    // 250 ms and 1250 ms both give 90 degrees.
    return qreal(elapsed % 1000) * 0.36;
}

} // namespace oz::people
