/*
 * Checks the rules behind the delivery dashboard without a page or a server: which jobs each list
 * takes and in what order, how a due date reads, the greeting, the initials and the swipe. Job
 * rows go through the same JSON parsing as server answers and are compared by id, so an expected
 * order reads as a list of numbers. The swipe tests feed one object with relative moves and watch
 * its offset and the haptics it records. That record is shared by the whole process, so a test
 * that reads it clears it first.
 */
#include "core/models/task.h"
#include "screens/delivery_dashboard/delivery_dashboard_lists.h"
#include "screens/delivery_dashboard/delivery_swipe.h"
#include "tests/app/screens/delivery_dashboard/delivery_dashboard_fixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace oz::test {
namespace {

// The row is parsed from wire JSON, so the priority name is turned into its number and back into
// the model on the way.
TaskRow deliveryJob(int id, const std::string &status, const std::string &priority, std::optional<std::string> due)
{
    return makeTaskRow(Task::fromJson(tk::JsonNode(deliveryJobJson(id, status, priority, std::move(due)))));
}

std::vector<int> deliveryIdsOf(const std::vector<TaskRow> &tasks)
{
    std::vector<int> ids;
    for (const TaskRow &task : tasks)
        ids.push_back(task->id());
    return ids;
}

// Jobs 7 and 10 drop out because their status is not "delivery". Of the urgent ones 6 (16 March)
// precedes 3 (19 March); then come high 5 and the undated 2 and 9, and last normal 8, 1 and the
// undated 4. Jobs 2 and 9 tie on everything, so they must keep their input order.
TEST(DeliveryDashboardLists, TheQueueGoesByPriorityThenEarliestDueWithUndatedJobsLast)
{
    const std::vector<TaskRow> tasks{
        deliveryJob(1, "delivery", "normal", "2025-03-20T10:00:00Z"), deliveryJob(2, "delivery", "high", std::nullopt),
        deliveryJob(3, "delivery", "urgent", "2025-03-19T10:00:00Z"), deliveryJob(4, "delivery", "normal", std::nullopt),
        deliveryJob(5, "delivery", "high", "2025-03-17T10:00:00Z"),   deliveryJob(6, "delivery", "urgent", "2025-03-16T10:00:00Z"),
        deliveryJob(7, "delivered", "urgent", "2025-03-10T10:00:00Z"), deliveryJob(8, "delivery", "normal", "2025-03-18T10:00:00Z"),
        deliveryJob(9, "delivery", "high", std::nullopt),             deliveryJob(10, "printing", "urgent", std::nullopt),
    };
    const std::vector<TaskRow> queue = deliveryQueue(tasks);
    EXPECT_EQ(deliveryIdsOf(queue), (std::vector<int>{6, 3, 5, 2, 9, 8, 1, 4}));
    EXPECT_EQ(urgentCount(queue), 2);
}

// Priority plays no part here: 4, 6 and 2 go by date from the 12th back to the 1st, and undated 1
// stays ahead of undated 5 although 5 is urgent.
TEST(DeliveryDashboardLists, DeliveredJobsGoLatestDueFirstWithUndatedJobsLast)
{
    const std::vector<TaskRow> tasks{
        deliveryJob(1, "delivered", "normal", std::nullopt),          deliveryJob(2, "delivered", "high", "2025-03-01T10:00:00Z"),
        deliveryJob(3, "delivery", "urgent", "2025-03-19T10:00:00Z"), deliveryJob(4, "delivered", "normal", "2025-03-12T10:00:00Z"),
        deliveryJob(5, "delivered", "urgent", std::nullopt),          deliveryJob(6, "delivered", "normal", "2025-03-05T10:00:00Z"),
    };
    EXPECT_EQ(deliveryIdsOf(deliveredJobs(tasks)), (std::vector<int>{4, 6, 2, 1, 5}));
}

// An empty `fromNow` stands for a job without a due date, and an empty `text` for a case whose
// badge is not examined.
struct DeliveryDueCase {
    const char *name;
    std::optional<std::chrono::minutes> fromNow;
    std::optional<QString> text;
    QRgb ground;
};

class DeliveryDueBadge : public testing::TestWithParam<DeliveryDueCase>
{
};

TEST_P(DeliveryDueBadge, ReadsTheDaysAndColoursTheUrgency)
{
    using namespace std::chrono_literals;
    const DateTime now = *DateTime::parse("2025-03-15T12:00:00Z");
    const DeliveryDueCase &row = GetParam();
    std::optional<DateTime> due;
    if (row.fromNow)
        due = now + std::chrono::duration_cast<std::chrono::microseconds>(*row.fromNow);
    const DeliveryDue standing = deliveryDue(due, now);
    // Without a due date the standing is 999 days and not overdue, and the case ends before a
    // badge is asked for.
    if (!row.text) {
        EXPECT_EQ(standing.days, 999);
        EXPECT_FALSE(standing.overdue);
        return;
    }
    const DueBadgeLook look = dueBadgeLook(standing);
    EXPECT_EQ(look.text, *row.text);
    EXPECT_EQ(look.ground, row.ground);
}

using std::chrono::hours;
// Days are whole and cut towards zero: 30 hours past is 1 day overdue, while 5 hours past and 20
// hours ahead both read "Due today". Only the ground tells those two apart, red once the moment
// has passed. The ground changes again between 48 and 72 hours ahead. The names become test names,
// so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    DeliveryDashboardLists, DeliveryDueBadge,
    testing::Values(DeliveryDueCase{"three_days_overdue", -hours(72), QStringLiteral("3d overdue"), 0xFFEF4444},
                    DeliveryDueCase{"hours_past", -hours(5), QStringLiteral("Due today"), 0xFFEF4444},
                    DeliveryDueCase{"thirty_hours_past", -hours(30), QStringLiteral("1d overdue"), 0xFFEF4444},
                    DeliveryDueCase{"in_three_days", hours(72), QStringLiteral("Due in 3d"), 0xFFF1F5F9},
                    DeliveryDueCase{"in_two_days", hours(48), QStringLiteral("Due in 2d"), 0xFFFEF3C7},
                    DeliveryDueCase{"within_a_day", hours(20), QStringLiteral("Due today"), 0xFFFEF3C7},
                    DeliveryDueCase{"no_due_date", std::nullopt, std::nullopt, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Noon and 17:00 already belong to the later greeting; the minute before each still has the
// earlier one.
TEST(DeliveryDashboardLists, TheGreetingFollowsTheHour)
{
    EXPECT_EQ(deliveryGreeting(QTime(11, 59)), QStringLiteral("Morning"));
    EXPECT_EQ(deliveryGreeting(QTime(12, 0)), QStringLiteral("Afternoon"));
    EXPECT_EQ(deliveryGreeting(QTime(16, 59)), QStringLiteral("Afternoon"));
    EXPECT_EQ(deliveryGreeting(QTime(17, 0)), QStringLiteral("Evening"));
}

TEST(DeliveryDashboardLists, TheAvatarShowsAtMostTwoInitialsAndDWithoutAny)
{
    EXPECT_EQ(deliveryInitials(QStringLiteral("Ada Mae Lovelace")), QStringLiteral("AM"));
    EXPECT_EQ(deliveryInitials(QStringLiteral("Ada")), QStringLiteral("A"));
    EXPECT_EQ(deliveryInitials(QStringLiteral("   ")), QStringLiteral("D"));
}

// Half way is 45 and the end is 90. Going 44, 46, 42, 46 passes 45 upwards twice, hence two clicks
// and nothing for the way back.
TEST(DeliverySwipeRule, FeedbackComesOnUpwardCrossingsAndAReleaseAtTheEndAsksOnce)
{
    Haptics::clearRecord();
    DeliverySwipe swipe;
    swipe.dragBy(44);
    swipe.dragBy(2);  // 46: past half way
    swipe.dragBy(-4); // 42
    swipe.dragBy(4);  // 46 again
    EXPECT_EQ(Haptics::recorded(), (std::vector<HapticKind>{HapticKind::selectionClick, HapticKind::selectionClick}));
    swipe.dragBy(-100);
    EXPECT_EQ(swipe.offset(), 0) << "never below the start";
    Haptics::clearRecord();
    swipe.dragBy(100);
    EXPECT_EQ(Haptics::recorded(), (std::vector<HapticKind>{HapticKind::selectionClick, HapticKind::mediumImpact}))
        << "one move past both marks gives both";
}

// The hint is gone at 30, a third of the 90 needed. After 230 in all, nine tenths would be 207,
// but the face stops at 117, which is nine tenths of 130.
TEST(DeliverySwipeRule, TheFaceFollowsAtNineTenthsUpTo117AndTheHintFadesByAThird)
{
    DeliverySwipe swipe;
    swipe.dragBy(29);
    EXPECT_GT(swipe.hintOpacity(), 0);
    EXPECT_DOUBLE_EQ(swipe.faceShift(), 29 * 0.9);
    swipe.dragBy(1);
    EXPECT_DOUBLE_EQ(swipe.hintOpacity(), 0);
    swipe.dragBy(200);
    EXPECT_DOUBLE_EQ(swipe.faceShift(), 117);
    EXPECT_DOUBLE_EQ(swipe.progress(), 1);
}

// 89 is one short and 90 is enough. After firing, the swipe stays at 0 and refuses both drags and
// releases until it is rearmed.
TEST(DeliverySwipeRule, AReleaseShortOfTheEndSpringsBackAndAFiredSwipeWaitsForRearming)
{
    DeliverySwipe swipe;
    swipe.dragBy(89);
    EXPECT_FALSE(swipe.release());
    EXPECT_EQ(swipe.offset(), 0);
    swipe.dragBy(90);
    EXPECT_TRUE(swipe.release());
    swipe.dragBy(120);
    EXPECT_EQ(swipe.offset(), 0) << "a fired card ignores drags";
    EXPECT_FALSE(swipe.release());
    swipe.rearm();
    swipe.dragBy(95);
    EXPECT_TRUE(swipe.release());
}

} // namespace
} // namespace oz::test
