/*
 * Exercises a lane of task rows and the set of lanes keyed by task status. A lane is built from
 * loaded rows and then stays as it is: changing a row gives a new lane that shares the untouched
 * row objects with the old one. The set holds one lane per status and finds a task by walking the
 * lanes in the order they were added, so that order decides where a task held twice is located.
 */
#include "states/task_lane.h"
#include "states/task_lanes.h"
#include "tests/app/states/sample_task_row.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(TaskLane, HoldsEachTaskOnceInReplyOrder)
{
    // The second copy of id 1 is dropped, so id 3 moves up from index 3 to index 2.
    const auto lane = TaskLane::loaded({test::sampleTaskRow(1), test::sampleTaskRow(2), test::sampleTaskRow(1), test::sampleTaskRow(3)});
    ASSERT_EQ(lane->size(), 3u);
    EXPECT_EQ(lane->rows()[2]->id(), 3);
    EXPECT_EQ(lane->positionOf(3), 2u);
    EXPECT_EQ(lane->positionOf(9), std::nullopt);
    EXPECT_TRUE(lane->isLoaded());
    EXPECT_FALSE(TaskLane::unloaded()->isLoaded());
}

TEST(TaskLane, ANewerCopyTakesItsPlaceAndLeavesTheOldLaneAlone)
{
    const auto lane = TaskLane::loaded({test::sampleTaskRow(1), test::sampleTaskRow(2)});
    const TaskRow newer = test::sampleTaskRow(2, "designing");
    const auto changed = lane->withRowAt(1, newer);
    EXPECT_EQ(changed->rows()[1], newer);
    EXPECT_EQ(changed->rows()[0], lane->rows()[0]);
    EXPECT_NE(lane->rows()[1], newer);
    EXPECT_EQ(changed->positionOf(2), 1u);
    // The replacement must carry the id already at that position: position 1 holds task 2, so task
    // 5 is refused.
    EXPECT_THROW((void)lane->withRowAt(1, test::sampleTaskRow(5)), std::invalid_argument);
}

// A lane longer than one chunk of rows: a change at either side of a chunk's edge, or at the
// very end, puts the newer copy in its place and leaves every other row the same object.
TEST(TaskLane, AChangeAnywhereInALongLaneKeepsEveryOtherRow)
{
    constexpr int kRows = int(TaskLane::kChunkRows) * 2 + 5;
    std::vector<TaskRow> rows;
    for (int id = 1; id <= kRows; ++id)
        rows.push_back(test::sampleTaskRow(id));
    const auto lane = TaskLane::loaded(rows);
    ASSERT_EQ(lane->size(), std::size_t(kRows));
    EXPECT_EQ(std::vector<TaskRow>(lane->rows().begin(), lane->rows().end()), rows);
    EXPECT_EQ(lane->rows().back(), rows.back());
    EXPECT_THROW((void)lane->at(std::size_t(kRows)), std::out_of_range);

    for (const std::size_t position : {std::size_t(0), TaskLane::kChunkRows - 1, TaskLane::kChunkRows, std::size_t(kRows - 1)}) {
        SCOPED_TRACE(position);
        // Ids start at 1, so position p holds id p + 1, and the replacement needs that same id to
        // be accepted.
        const TaskRow newer = test::sampleTaskRow(int(position) + 1, "designing");
        const auto changed = lane->withRowAt(position, newer);
        std::vector<TaskRow> expected = rows;
        expected[position] = newer;
        EXPECT_EQ(std::vector<TaskRow>(changed->rows().begin(), changed->rows().end()), expected);
        EXPECT_EQ(changed->positionOf(int(position) + 1), position);
        EXPECT_EQ(lane->at(position), rows[position]);
    }
}

TEST(TaskLanes, LocatesInTheOrderStagesWereAddedAndComparesByIdentity)
{
    TaskLanes lanes;
    lanes.set(TaskStatus::printing, TaskLane::loaded({test::sampleTaskRow(4, "printing")}));
    lanes.set(TaskStatus::pending, TaskLane::loaded({test::sampleTaskRow(1), test::sampleTaskRow(4)}));
    // Task 4 stands in both lanes; printing was set first, so it wins over position 1 of pending.
    EXPECT_EQ(lanes.locate(4), (TaskLanes::Location{TaskStatus::printing, 0}));
    EXPECT_EQ(lanes.locate(1), (TaskLanes::Location{TaskStatus::pending, 0}));
    EXPECT_EQ(lanes.task(9), nullptr);
    EXPECT_EQ(TaskLanes().task(1), nullptr);

    TaskLanes copy = lanes;
    EXPECT_EQ(copy, lanes);
    copy.set(TaskStatus::pending, copy.find(TaskStatus::pending)->withRowAt(0, test::sampleTaskRow(1)));
    EXPECT_NE(copy, lanes); // equal ids, yet a newer row
    copy.evict(TaskStatus::printing);
    // Eviction leaves an unloaded lane behind rather than removing the entry, which is why two
    // entries remain.
    EXPECT_FALSE(copy.find(TaskStatus::printing)->isLoaded());
    EXPECT_EQ(copy.entries().size(), 2u);
}

} // namespace
} // namespace oz
