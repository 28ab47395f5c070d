#pragma once
// The current time for every record and helper that stamps or compares against "now". Tests fix
// it with FixedClock; nothing else reads the system clock directly.
#include "core/wire/date_time.h"

#include <chrono>

namespace oz {

class Clock final
{
public:
    [[nodiscard]] static DateTime now();    // local
    [[nodiscard]] static DateTime nowUtc();
};

// While alive, Clock answers the fixed moment (moved only by set and advance). Not nestable.
class FixedClock final
{
public:
    explicit FixedClock(DateTime at);
    ~FixedClock();
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void set(DateTime at);
    void advance(std::chrono::microseconds by);
};

} // namespace oz
