/*
 * Answers the current moment from one process-wide optional value, or from the system clock while
 * that value is empty. FixedClock fills, moves and clears the value, and a mutex guards each
 * access. DateTime::now() asks tk::Clock::current() instead.
 */
#include "core/wire/clock.h"

#include <mutex>
#include <optional>

namespace oz {
namespace {

std::mutex &clockMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<qint64> &fixedMicroseconds()
{
    static std::optional<qint64> fixed;
    return fixed;
}

qint64 currentMicroseconds()
{
    {
        const std::lock_guard lock(clockMutex());
        if (fixedMicroseconds())
            return *fixedMicroseconds();
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

} // namespace

DateTime Clock::now()
{
    return DateTime::fromMicrosecondsSinceEpoch(currentMicroseconds(), DateTime::Kind::Local);
}

DateTime Clock::nowUtc()
{
    return DateTime::fromMicrosecondsSinceEpoch(currentMicroseconds(), DateTime::Kind::Utc);
}

FixedClock::FixedClock(DateTime at)
{
    set(at);
}

// The value is shared, so this also ends the effect of any other FixedClock still alive.
FixedClock::~FixedClock()
{
    const std::lock_guard lock(clockMutex());
    fixedMicroseconds().reset();
}

void FixedClock::set(DateTime at)
{
    const std::lock_guard lock(clockMutex());
    fixedMicroseconds() = at.microsecondsSinceEpoch();
}

// Dereferences the value without a check, relying on the constructor having set it.
void FixedClock::advance(std::chrono::microseconds by)
{
    const std::lock_guard lock(clockMutex());
    *fixedMicroseconds() += by.count();
}

} // namespace oz
