#include "toolkit/async/timer.h"

namespace tk {

Timer::Timer(QObject *parent) : QObject(parent), m_clock(Clock::current()) {}

Timer::~Timer() = default; // m_call cancels a pending timeout, unless its clock is gone

void Timer::start()
{
    // The clock that would drive the timer is gone: nothing can make it fire again.
    if (m_call.isClockGone())
        return;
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
    m_active = false;
    m_call.cancel();
}

void Timer::arm()
{
    // Destroying the timer cancels the call, so the call never outlives it.
    m_call = ScheduledCall(m_clock, m_interval, [this] {
        if (m_singleShot)
            m_active = false;
        else
            arm();
        emit timeout();
    });
}

} // namespace tk
