/*
 * Tests callbacks, timers and sleeping coroutines on a clock whose time moves when the test
 * advances it, so that seconds of waiting pass at once and the moments are exact. Constructing the
 * clock makes it the current one, which is how the timers find it without being handed it. Every
 * test therefore creates its clock before anything that is to run on it.
 */
#include "toolkit/async/fake_clock.h"
#include "toolkit/async/timer.h"
#include "tests/support/wait_for.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

const QDateTime kStart(QDate(2026, 3, 1), QTime(9, 0));

TEST(FakeClock, InstallsItselfAndRunsDueCallbacksInTimeOrder)
{
    std::vector<int> fired;
    {
        tk::FakeClock clock(kStart);
        EXPECT_EQ(&tk::Clock::current(), &clock);
        clock.schedule(300ms, [&] { fired.push_back(300); });
        clock.schedule(100ms, [&] { fired.push_back(100); });
        // Cancelled before its moment at 200 ms, so the advance to 250 ms finds only the 100 ms
        // callback to run.
        const auto cancelled = clock.schedule(200ms, [&] { fired.push_back(200); });
        clock.cancel(cancelled);
        clock.advance(250ms);
        EXPECT_EQ(fired, (std::vector<int>{100}));
        EXPECT_EQ(clock.now(), kStart.addMSecs(250));
        clock.advance(50ms);
        EXPECT_EQ(fired, (std::vector<int>{100, 300}));
    }
    EXPECT_EQ(dynamic_cast<tk::FakeClock *>(&tk::Clock::current()), nullptr) << "the system clock is back";
}

TEST(Timer, SingleShotAndRestartFollowTheClock)
{
    tk::FakeClock clock(kStart);
    tk::Timer debounce;
    int timeouts = 0;
    QObject::connect(&debounce, &tk::Timer::timeout, [&timeouts] { ++timeouts; });
    debounce.start(450ms);
    clock.advance(449ms);
    EXPECT_EQ(timeouts, 0);
    // Without an argument, start() keeps the 450 ms interval and counts again from now, 449 ms.
    // The timeout is then due at 899 ms: the clock reads 849 ms at the next check and exactly 899
    // ms at the one after.
    debounce.start();
    clock.advance(400ms);
    EXPECT_EQ(timeouts, 0) << "restarting pushed the timeout back";
    clock.advance(50ms);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(debounce.isActive());
}

TEST(Timer, RepeatingTimerFiresEveryIntervalUntilStopped)
{
    tk::FakeClock clock(kStart);
    tk::Timer polling;
    polling.setSingleShot(false);
    int timeouts = 0;
    QObject::connect(&polling, &tk::Timer::timeout, [&timeouts] { ++timeouts; });
    polling.start(1s);
    // One advance passes three due moments, at 1, 2 and 3 seconds, and each must fire; the fourth
    // would come at 4 seconds.
    clock.advance(3500ms);
    EXPECT_EQ(timeouts, 3);
    polling.stop();
    clock.advance(5s);
    EXPECT_EQ(timeouts, 3);
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST(Timer, OutlivesItsClockWithoutTouchingIt)
{
    int timeouts = 0;
    auto clock = std::make_unique<tk::FakeClock>(kStart);
    auto once = std::make_unique<tk::Timer>();
    auto polling = std::make_unique<tk::Timer>();
    polling->setSingleShot(false);
    for (tk::Timer *timer : {once.get(), polling.get()})
        QObject::connect(timer, &tk::Timer::timeout, [&timeouts] { ++timeouts; });
    once->start(2s);
    polling->start(1s);
    // At 1.5 seconds the repeating timer has fired once, and both timers still have a call waiting
    // at 2 seconds when the clock is destroyed.
    clock->advance(1500ms);
    ASSERT_EQ(timeouts, 1);
    clock.reset();

    for (tk::Timer *timer : {once.get(), polling.get()}) {
        EXPECT_FALSE(timer->isActive()) << "nothing is left to fire it";
        timer->start();
        EXPECT_FALSE(timer->isActive()) << "nor to start it again";
        timer->stop();
    }
    once.reset();
    polling.reset();
    EXPECT_EQ(timeouts, 1);
}

QCoro::Task<> sleepThenMark(tk::Clock *clock, bool *woke)
{
    co_await clock->sleep(2s);
    *woke = true;
}

TEST(Clock, SleepOnAFakeClockEndsWhenTimeIsAdvanced)
{
    tk::FakeClock clock(kStart);
    bool woke = false;
    // A QCoro task starts at once and runs to its first suspension, so the two seconds count from
    // before the first advance.
    auto task = sleepThenMark(&clock, &woke);
    clock.advance(1s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(woke);
    clock.advance(1s);
    oz::test::waitForTask(std::move(task));
    EXPECT_TRUE(woke);
}

} // namespace
