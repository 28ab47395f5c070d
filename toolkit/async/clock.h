#pragma once
// The time source of the application: the wall clock and delayed calls. Code that waits or
// reads the time goes through Clock::current(), so that a test can put a tk::FakeClock in its
// place and advance time by hand.
//
//   const QDateTime now = tk::Clock::current().now();
//   co_await tk::Clock::current().sleep(std::chrono::milliseconds(450));
#include <QCoro/QCoroTask>
#include <QDateTime>

#include <chrono>
#include <functional>

namespace tk {

class Clock
{
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    [[nodiscard]] virtual QDateTime now() const = 0;
    // Runs callback once, on the event loop, after delay; cancel() with the id stops it.
    virtual TimerId schedule(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
    virtual void cancel(TimerId id) = 0;

    // Completes after delay. Throws BrokenPromise if this clock is destroyed first.
    [[nodiscard]] QCoro::Task<> sleep(std::chrono::milliseconds delay);

    // The system clock unless a test installed another.
    [[nodiscard]] static Clock &current();
    // nullptr restores the system clock. The caller keeps ownership.
    static void setCurrent(Clock *clock);
};

} // namespace tk
