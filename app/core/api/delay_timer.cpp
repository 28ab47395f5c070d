/*
 * Runs delays on Qt single-shot timers and makes a delay on any DelayTimer awaitable through a
 * latch.
 */
#include "core/api/delay_timer.h"

#include "core/api/latch.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace oz {
namespace {

class SystemDelayTimer final : public DelayTimer
{
public:
    void start(std::chrono::milliseconds delay, std::function<void()> fire) override
    {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(fire));
    }
};

} // namespace

DelayTimer &DelayTimer::system()
{
    static SystemDelayTimer timer;
    return timer;
}

QCoro::Task<> sleepFor(DelayTimer &timer, std::chrono::milliseconds delay)
{
    // Shared with the callback, so the latch lives until both the coroutine and the timer are done
    // with it.
    auto elapsed = std::make_shared<Latch>();
    timer.start(delay, [elapsed] { elapsed->set(); });
    co_await elapsed->wait();
}

} // namespace oz
