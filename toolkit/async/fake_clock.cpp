/*
 * Replaces the current clock for as long as the object lives, with time that moves only in
 * advance(). The constructor remembers the clock it found and the destructor puts it back, so
 * nested fake clocks must end in reverse order. Pending calls are kept by due time and then by id,
 * and advance() runs them directly, without the event loop.
 */
#include "toolkit/async/fake_clock.h"

namespace tk {

FakeClock::FakeClock(QDateTime start) : m_now(std::move(start)), m_previous(&Clock::current())
{
    Clock::setCurrent(this);
}

FakeClock::~FakeClock()
{
    Clock::setCurrent(m_previous);
}

Clock::TimerId FakeClock::schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    const TimerId id = ++m_lastId;
    // A negative delay counts as 0, but even then the call waits for the next advance().
    m_pending.emplace(std::pair(m_now.toMSecsSinceEpoch() + std::max<qint64>(0, delay.count()), id), std::move(callback));
    return id;
}

void FakeClock::cancel(TimerId id)
{
    std::erase_if(m_pending, [id](const auto &entry) { return entry.first.second == id; });
}

void FakeClock::advance(std::chrono::milliseconds by)
{
    const qint64 target = m_now.toMSecsSinceEpoch() + by.count();
    while (!m_pending.empty() && m_pending.begin()->first.first <= target) {
        // Taken out before it runs, so the callback may schedule or cancel. In advance(200 ms), a
        // call due at 100 that schedules another 50 ms later sees that one run too, at 150.
        auto next = m_pending.extract(m_pending.begin());
        // The callback sees its own due time as now, not the end of the whole step.
        m_now = m_now.addMSecs(next.key().first - m_now.toMSecsSinceEpoch());
        next.mapped()();
    }
    m_now = m_now.addMSecs(target - m_now.toMSecsSinceEpoch());
}

} // namespace tk
