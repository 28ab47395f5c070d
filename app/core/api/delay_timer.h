#pragma once
// Starts one-shot delays for the time limits and pauses of the transport. The process uses
// DelayTimer::system() (Qt timers); tests hand in a clock they move by hand, so that waits of
// minutes run in no time.
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

namespace oz {

class DelayTimer
{
public:
    virtual ~DelayTimer() = default;

    // Calls `fire` once, on the event loop, after `delay`.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> fire) = 0;

    [[nodiscard]] static DelayTimer &system();
};

// Completes after `delay` on `timer`.
[[nodiscard]] QCoro::Task<> sleepFor(DelayTimer &timer, std::chrono::milliseconds delay);

} // namespace oz
