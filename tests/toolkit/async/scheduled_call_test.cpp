/*
 * Tests that a scheduled call runs when its clock reaches the due time, and that cancelling,
 * dropping or replacing it prevents that. The object owns its place on the clock, yet it may
 * outlive the clock and must then do nothing.
 */
#include "toolkit/async/fake_clock.h"
#include "toolkit/async/scheduled_call.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

const QDateTime kScheduledCallStart(QDate(2026, 3, 1), QTime(9, 0));

TEST(ScheduledCall, RunsWhenDueUnlessCancelledOrDropped)
{
    tk::FakeClock clock(kScheduledCallStart);
    int runs = 0;
    tk::ScheduledCall due(clock, 100ms, [&] { ++runs; });
    tk::ScheduledCall cancelled(clock, 100ms, [&] { runs += 10; });
    cancelled.cancel();
    cancelled.cancel();
    {
        tk::ScheduledCall dropped(clock, 100ms, [&] { runs += 100; });
    }
    tk::ScheduledCall replaced(clock, 100ms, [&] { runs += 1000; });
    // Assigning over a waiting call cancels it. Each callback adds its own power of ten, so the
    // sum tells which ones ran: 1 at 100 ms, then 1 + 10000 at 200 ms.
    replaced = tk::ScheduledCall(clock, 200ms, [&] { runs += 10000; });
    clock.advance(100ms);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clock.pendingCount(), 1u) << "only the replacement waits";
    due.cancel(); // after it ran: nothing to do
    clock.advance(100ms);
    EXPECT_EQ(runs, 10001);
    EXPECT_FALSE(due.isClockGone());
}

TEST(ScheduledCall, OutlivesItsClockWithoutTouchingIt)
{
    int runs = 0;
    std::unique_ptr<tk::ScheduledCall> pending;
    {
        tk::FakeClock clock(kScheduledCallStart);
        pending = std::make_unique<tk::ScheduledCall>(clock, 100ms, [&] { ++runs; });
        EXPECT_FALSE(pending->isClockGone());
    }
    EXPECT_TRUE(pending->isClockGone());
    // With the clock destroyed, both cancelling and destroying the call must leave it untouched.
    pending->cancel();
    pending.reset();
    EXPECT_EQ(runs, 0);
}

} // namespace
