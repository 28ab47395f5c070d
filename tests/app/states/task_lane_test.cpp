#include "states/task_lane.h"
#include "states/task_lanes.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

TaskRow row(int id, const char *status = "pending")
{
    return makeTaskRow(Task::fromJson(tk::Json{{"id", id}, {"name", "T"}, {"description", ""}, {"workActivityLogs", tk::Json::array()},
                                               {"status", status}, {"assignees", tk::Json::array()}, {"project", {{"id", "p1"}}},
                                               {"createdAt", "2024-03-05T10:00:00Z"}, {"printSpecs", tk::Json::array()}}));
}

TEST(TaskLane, HoldsEachTaskOnceInReplyOrder)
{
    const auto lane = TaskLane::loaded({row(1), row(2), row(1), row(3)});
    ASSERT_EQ(lane->size(), 3u);
    EXPECT_EQ(lane->rows()[2]->id(), 3);
    EXPECT_EQ(lane->positionOf(3), 2u);
    EXPECT_EQ(lane->positionOf(9), std::nullopt);
    EXPECT_TRUE(lane->isLoaded());
    EXPECT_FALSE(TaskLane::unloaded()->isLoaded());
}

TEST(TaskLane, ANewerCopyTakesItsPlaceAndLeavesTheOldLaneAlone)
{
    const auto lane = TaskLane::loaded({row(1), row(2)});
    const TaskRow newer = row(2, "designing");
    const auto changed = lane->withRowAt(1, newer);
    EXPECT_EQ(changed->rows()[1], newer);
    EXPECT_EQ(changed->rows()[0], lane->rows()[0]);
    EXPECT_NE(lane->rows()[1], newer);
    EXPECT_EQ(changed->positionOf(2), 1u);
    EXPECT_THROW((void)lane->withRowAt(1, row(5)), std::invalid_argument);
}

TEST(TaskLanes, LocatesInTheOrderStagesWereAddedAndComparesByIdentity)
{
    TaskLanes lanes;
    lanes.set(TaskStatus::printing, TaskLane::loaded({row(4, "printing")}));
    lanes.set(TaskStatus::pending, TaskLane::loaded({row(1), row(4)}));
    EXPECT_EQ(lanes.locate(4), (TaskLanes::Location{TaskStatus::printing, 0}));
    EXPECT_EQ(lanes.locate(1), (TaskLanes::Location{TaskStatus::pending, 0}));
    EXPECT_EQ(lanes.task(9), nullptr);
    EXPECT_EQ(TaskLanes().task(1), nullptr);

    TaskLanes copy = lanes;
    EXPECT_EQ(copy, lanes);
    copy.set(TaskStatus::pending, copy.find(TaskStatus::pending)->withRowAt(0, row(1)));
    EXPECT_NE(copy, lanes); // equal ids, yet a newer row
    copy.evict(TaskStatus::printing);
    EXPECT_FALSE(copy.find(TaskStatus::printing)->isLoaded());
    EXPECT_EQ(copy.entries().size(), 2u);
}

} // namespace
} // namespace oz
