/*
 * Runs a 5 ms timer on the event loop and keeps the longest time between two ticks.
 */
#include "tests/support/event_loop_probe.h"

#include <QTimer>

#include <algorithm>

namespace oz::test {

EventLoopProbe::EventLoopProbe(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(5);
    QObject::connect(m_timer, &QTimer::timeout, this, &EventLoopProbe::onTick);
    m_timer->start();
    m_sinceTick.start();
}

std::chrono::milliseconds EventLoopProbe::longestGap() const
{
    // The gap still open counts too: 300 ms since the last tick gives 300, even if m_longest is 6.
    return std::chrono::milliseconds(std::max(m_longest, m_sinceTick.elapsed()));
}

void EventLoopProbe::onTick()
{
    m_longest = std::max(m_longest, m_sinceTick.restart());
}

} // namespace oz::test
