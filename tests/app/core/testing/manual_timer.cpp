/*
 * Keeps each delay as an absolute due time on a hand-moved clock, and runs it on the caller's
 * stack when advance() reaches it.
 */
#include "tests/app/core/testing/manual_timer.h"

#include <algorithm>

namespace oz::test {

void ManualTimer::start(std::chrono::milliseconds delay, std::function<void()> fire)
{
    m_pending.push_back({m_now + delay, std::move(fire)});
}

void ManualTimer::advance(std::chrono::milliseconds step)
{
    const std::chrono::milliseconds target = m_now + step;
    for (;;) {
        const auto next = std::min_element(m_pending.begin(), m_pending.end(),
                                           [](const Pending &a, const Pending &b) { return a.due < b.due; });
        if (next == m_pending.end() || next->due > target)
            break;
        m_now = next->due;
        // Taken out and erased before it runs, since the callback may call start(), which can
        // reallocate the vector and invalidate the iterator.
        const std::function<void()> fire = std::move(next->fire);
        m_pending.erase(next);
        fire();
    }
    m_now = target;
}

} // namespace oz::test
