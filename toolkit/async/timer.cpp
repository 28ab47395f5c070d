#include "toolkit/async/timer.h"

#include <QPointer>

namespace tk {

Timer::Timer(QObject *parent) : QObject(parent), m_clock(Clock::current()) {}

Timer::~Timer()
{
    stop();
}

void Timer::start()
{
    stop();
    m_active = true;
    arm();
}

void Timer::start(std::chrono::milliseconds interval)
{
    m_interval = interval;
    start();
}

void Timer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    m_clock.cancel(m_id);
}

std::chrono::milliseconds Timer::remainingTime() const
{
    if (!m_active)
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(std::max<qint64>(0, m_clock.now().msecsTo(m_dueAt)));
}

void Timer::arm()
{
    m_dueAt = m_clock.now().addMSecs(m_interval.count());
    QPointer<Timer> self(this);
    m_id = m_clock.schedule(m_interval, [self] {
        if (!self)
            return;
        if (self->m_singleShot)
            self->m_active = false;
        else
            self->arm();
        emit self->timeout();
    });
}

} // namespace tk
