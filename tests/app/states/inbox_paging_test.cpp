/*
 * Checks when either end of the inbox may load another page. Each end has its own running flag and
 * last start time; starting sets both, ending clears only the flag, and both return a new value. A
 * start is refused while that end is running or until 800 ms have passed since its last start.
 */
#include "states/inbox_paging.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// A fixed local time keeps the gaps exact and free of the real clock.
DateTime noon()
{
    return DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 12});
}

TEST(InboxPaging, AnEndPagesOnceAtATimeAndNotWithin800MsOfItsLastStart)
{
    struct Row {
        const char *name;
        InboxPaging paging;
        InboxEnd end;
        std::chrono::milliseconds sinceStart;
        bool mayStart;
    };
    const DateTime start = noon();
    const InboxPaging fresh;
    // Started and ended at the same moment, so only the gap can refuse: 799 ms is too soon and 800
    // ms is enough. A clock set back gives a negative gap, which also counts as too soon.
    const InboxPaging olderRan = fresh.started(InboxEnd::older, start).ended(InboxEnd::older);
    const Row rows[] = {
        {"never_paged", fresh, InboxEnd::older, 0ms, true},
        {"running", fresh.started(InboxEnd::older, start), InboxEnd::older, 5s, false},
        {"ended_500_ms_after_its_start", olderRan, InboxEnd::older, 500ms, false},
        {"799_ms_after_its_start", olderRan, InboxEnd::older, 799ms, false},
        {"800_ms_after_its_start", olderRan, InboxEnd::older, 800ms, true},
        {"the_other_end_at_once", olderRan, InboxEnd::newer, 0ms, true},
        {"the_other_end_while_running", fresh.started(InboxEnd::older, start), InboxEnd::newer, 0ms, true},
        {"a_clock_set_back", olderRan, InboxEnd::older, -2s, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.paging.mayStart(row.end, start + row.sinceStart), row.mayStart);
    }
}

TEST(InboxPaging, StartingAndEndingAnEndLeaveTheOtherAlone)
{
    const DateTime start = noon();
    const InboxPaging newer = InboxPaging{}.started(InboxEnd::newer, start);
    EXPECT_EQ(newer, (InboxPaging{.loadingNewer = true, .newerStarted = start}));
    const InboxPaging both = newer.started(InboxEnd::older, start + 1s);
    EXPECT_EQ(both.ended(InboxEnd::newer), (InboxPaging{.loadingOlder = true, .newerStarted = start, .olderStarted = start + 1s}))
        << "the start is kept for the gap";
}

} // namespace
} // namespace oz::test
