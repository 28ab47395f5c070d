/*
 * Wakes waiters from a local list, since a resumed one may destroy the latch.
 */
#include "core/api/latch.h"

#include <utility>

namespace oz {

void Latch::set()
{
    if (m_set)
        return;
    m_set = true;
    const auto waiters = std::exchange(m_waiters, {});
    for (const std::coroutine_handle<> waiter : waiters)
        waiter.resume();
}

} // namespace oz
