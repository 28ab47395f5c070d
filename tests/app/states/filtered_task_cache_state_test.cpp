/*
 * Covers the task cache behind a filtered board: lanes of task rows by stage, the separately shown
 * tasks, and the marks for print specs being created or deleted. Rows are shared and compared by
 * identity, so a change makes a new row and older states keep theirs. The edit marks are the
 * exception, being one object that successive states share. The last tests follow unread counts in
 * the plain task state and the marks by themselves.
 */
#include "states/filtered_task_cache_state.h"
#include "states/task_state.h"
#include "tests/app/states/sample_task_row.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(FilteredTaskCacheState, CopyClearsTheErrorKeepsTheShownTasksAndResetsTheFilter)
{
    FilteredTaskCacheState state = FilteredTaskCacheState::initial();
    state.error = QStringLiteral("Failed to load tasks: down");
    state.shownTasks = {{3, test::sampleTaskRow(3)}};
    state.filterApplied = TaskFilter{.projectId = QStringLiteral("p1")};
    // Fields left out of a copy are treated differently: the error and the applied filter go back
    // to nothing, while the shown tasks carry over.
    const FilteredTaskCacheState copy = state.copyWith({.isLoadingCounts = false});
    EXPECT_EQ(copy.error, std::nullopt);
    EXPECT_EQ(copy.shownTasks, state.shownTasks);
    EXPECT_EQ(copy.filterApplied, TaskFilter{});
    EXPECT_FALSE(copy.isLoadingCounts);
    // An empty map that is named replaces the old one, unlike a map left out, which keeps it.
    EXPECT_TRUE(state.copyWith({.shownTasks = FilteredTaskCacheState::ShownTasks{}}).shownTasks.empty());
}

TEST(FilteredTaskCacheState, TheShownTaskIsTheShownCopyElseTheLanesCopy)
{
    FilteredTaskCacheState state = FilteredTaskCacheState::initial();
    const TaskRow laned = test::sampleTaskRow(3);
    state.cachedTasks.set(laned->status(), TaskLane::loaded({laned}));
    EXPECT_EQ(state.shownTask(3), laned);
    // Task 3 is listed as shown with a null row, so the lookup has to fall back to the lane; task
    // 4 has a row but sits in no lane.
    state.shownTasks = {{3, TaskRow()}, {4, test::sampleTaskRow(4)}};
    EXPECT_EQ(state.shownTask(3), laned) << "no copy known yet";
    EXPECT_EQ(state.shownTask(4), state.shownTasks.at(4)) << "no lane holds it";
    // This row has the same content as the one in the lane but is a different object, so the check
    // tells which of the two is returned.
    state.shownTasks[3] = test::sampleTaskRow(3);
    EXPECT_EQ(state.shownTask(3), state.shownTasks.at(3)) << "the newer copy an echo gave";
    EXPECT_EQ(state.shownTask(5), nullptr);
}

TEST(FilteredTaskCacheState, EditMarksAreSharedBySuccessiveStates)
{
    const FilteredTaskCacheState state = FilteredTaskCacheState::initial();
    const FilteredTaskCacheState copy = state.copyWith({});
    // The mark is made through the copy and read through the first state, which works only because
    // both point to the same marks.
    copy.edits->addCurrentlyDeletingSpec(12);
    EXPECT_TRUE(state.edits->isCurrentlyDeletingSpec(12));
}

TEST(FilteredTaskCacheState, ANewerRowOfTheSameTaskIsAChange)
{
    FilteredTaskCacheState state = FilteredTaskCacheState::initial();
    state.cachedTasks.set(TaskStatus::pending, TaskLane::loaded({test::sampleTaskRow(1)}));
    FilteredTaskCacheState changed = state;
    EXPECT_EQ(changed, state);
    // The replacement row has the same fields as the old one, so the states differ by row identity
    // alone. Whoever changes a task must therefore put in a new row, or listeners comparing states
    // would see no change.
    changed.cachedTasks.set(TaskStatus::pending, state.cachedTasks.find(TaskStatus::pending)->withRowAt(0, test::sampleTaskRow(1)));
    EXPECT_NE(changed, state);
}

// Builds a row with a chosen name and stage by copying the task out of a sample row, editing the
// copy and wrapping it as a new row.
TaskRow named(int id, const char *name, TaskStatus stage = TaskStatus::pending)
{
    Task task = *test::sampleTaskRow(id);
    task.name = QString::fromLatin1(name);
    task.setStatus(stage);
    return makeTaskRow(std::move(task));
}

TEST(FilteredTaskCacheState, ANameIsFreeUnlessAnotherCachedTaskHasItExactly)
{
    FilteredTaskCacheState state = FilteredTaskCacheState::initial();
    state.cachedTasks.set(TaskStatus::pending, TaskLane::loaded({named(1, "Banner")}));
    state.cachedTasks.set(TaskStatus::printing, TaskLane::loaded({named(2, "Flag", TaskStatus::printing)}));
    struct Case {
        const char *name;
        const char *taskName;
        int taskId;
        bool free;
    };
    // The check spans lanes, skips the task's own row and minds case: task 1 may keep "Banner" and
    // may take "flag", but not "Flag", which task 2 holds in the printing lane.
    for (const Case &row : {Case{"its_own_name", "Banner", 1, true}, Case{"another_lanes_name", "Flag", 1, false},
                            Case{"other_case", "flag", 1, true}, Case{"new_name", "Poster", 2, true}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(state.canUpdateName(QString::fromLatin1(row.taskName), row.taskId), row.free);
    }
    EXPECT_EQ(state.getLocalTaskStatus(2), TaskStatus::printing);
    // Asking for the stage of a task that no lane holds throws instead of returning a default, so
    // callers must know the task is cached or catch the error.
    try {
        (void)state.getLocalTaskStatus(9);
        ADD_FAILURE() << "an uncached task has a stage";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Task with ID 9 not found in memory");
    }
}

TEST(FilteredTaskCacheState, AChangedTaskReplacesItsRowWhereItSits)
{
    TaskLanes lanes;
    lanes.set(TaskStatus::printing, TaskLane::loaded({named(1, "A", TaskStatus::printing), named(2, "B", TaskStatus::printing)}));
    // This copy is taken before the change to prove that changing a task in one set of lanes
    // leaves earlier copies with the old row.
    const TaskLanes before = lanes;
    // Task 2 now has the status waitingPrinting while still lying in the printing lane, and that
    // mismatch makes the later update with a printing copy throw.
    const TaskRow changed = lanes.changeTask(2, [](Task &task) { task.setStatus(TaskStatus::waitingPrinting); });
    ASSERT_TRUE(changed);
    // Still in the lane it was loaded in: moving it between lanes is the realtime event's.
    EXPECT_EQ(lanes.find(TaskStatus::printing)->rows()[1], changed);
    EXPECT_EQ(lanes.find(TaskStatus::printing)->rows()[0], before.find(TaskStatus::printing)->rows()[0]);
    EXPECT_EQ(before.task(2)->status(), TaskStatus::printing);
    // An id in no lane gives a null row, so the result needs a check before use.
    EXPECT_EQ(lanes.changeTask(7, [](Task &) {}), nullptr);

    // An update in place needs the copy to be of the task's own stage.
    EXPECT_THROW(lanes.updateLocalTask(named(2, "B", TaskStatus::printing)), std::logic_error);
    // An uncached task is not an error here: the update reports false and adds nothing.
    EXPECT_FALSE(lanes.updateLocalTask(named(5, "E")));
    EXPECT_TRUE(lanes.updateLocalTask(named(1, "A2", TaskStatus::printing)));
    EXPECT_EQ(lanes.task(1)->name, "A2");
}

TEST(TaskState, UnreadCountFollowsANewMessage)
{
    TaskState state;
    Task task = *test::sampleTaskRow(5);
    task.unreadCount = 3;
    task.messageCount = 5;
    state.tasks = {makeTaskRow(task), test::sampleTaskRow(6)};
    // A given unread count replaces the old one, 3 to 0, while the message count rises by one, 5
    // to 6. The new id becomes the last message, and the first message id stays unset.
    const TaskState counted = state.updateUnreadCount({.messageId = 40, .taskId = 5, .unreadCount = 0});
    EXPECT_EQ(counted.tasks[0]->unreadCount, 0);
    EXPECT_EQ(counted.tasks[0]->messageCount, 6);
    EXPECT_EQ(counted.tasks[0]->lastMessageId, 40);
    EXPECT_EQ(counted.tasks[0]->firstMessageId, std::nullopt);
    EXPECT_EQ(counted.tasks[1], state.tasks[1]);
    EXPECT_EQ(state.tasks[0]->unreadCount, 3);

    // An increment adds to the count the task has, and here it also records message 41 as the
    // first message id.
    const TaskState first = state.updateUnreadCount({.messageId = 41, .taskId = 6, .incrementUnreadCount = 2});
    EXPECT_EQ(first.tasks[1]->unreadCount, 2);
    EXPECT_EQ(first.tasks[1]->firstMessageId, 41);
    // With neither a count nor an increment, or with a task id not in the list, the state comes
    // back equal to the old one.
    EXPECT_EQ(state.updateUnreadCount({.messageId = 1, .taskId = 5}), state);
    EXPECT_EQ(state.updateUnreadCount({.messageId = 1, .taskId = 99, .unreadCount = 1}), state);
}

TEST(TaskEditMarks, OneConfirmedDeletionPerCall)
{
    TaskEditMarks marks;
    std::vector<PrintSpec> specs{PrintSpec::fromJson(tk::Json{{"id", 1}, {"taskId", 7}}), PrintSpec::fromJson(tk::Json{{"id", 2}, {"taskId", 7}}),
                                 PrintSpec::fromJson(tk::Json{{"id", 3}, {"taskId", 7}})};
    // Specs 3 and 2 are marked and then confirmed as deleted; spec 1 is only marked, so it must
    // stay in the list and keep its mark.
    marks.addCurrentlyDeletingSpec(3);
    marks.specDeleted(3);
    marks.addCurrentlyDeletingSpec(2);
    marks.specDeleted(2);
    marks.addCurrentlyDeletingSpec(1);
    std::vector<std::size_t> removed;
    const auto onRemoved = [&removed](std::size_t position) { removed.push_back(position); };
    // Each call takes out at most one confirmed spec and reports its position before removal:
    // first position 2 for spec 3, then position 1 for spec 2. The third call finds nothing
    // confirmed and does not call back.
    marks.removeCurrentlyDeletingSpec(onRemoved, specs);
    EXPECT_EQ(removed, std::vector<std::size_t>{2});
    marks.removeCurrentlyDeletingSpec(onRemoved, specs);
    marks.removeCurrentlyDeletingSpec(onRemoved, specs);
    EXPECT_EQ(removed, (std::vector<std::size_t>{2, 1}));
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_TRUE(marks.isCurrentlyDeletingSpec(1));
    EXPECT_FALSE(marks.isCurrentlyDeletingSpec(3));
}

TEST(TaskEditMarks, CreatingSpecsGetTheirServerIds)
{
    TaskEditMarks marks;
    marks.addCurrentlyCreatingSpecs(7, {-1, -2});
    // The spec keeps its local id -1 and gains the server id 88 beside it, while -2 still waits
    // for one.
    marks.initializeCurrentlyCreatingSpec(7, -1, 88);
    EXPECT_TRUE(marks.isCurrentlyCreatingSpec(7, -2));
    EXPECT_EQ(marks.currentlyCreatingSpecs().at(7),
              (std::vector<CreatingPrintSpecID>{{-1, 88}, {-2, std::nullopt}}));
    // Removing by the server id drops the whole pair, so the local id -1 is no longer marked
    // either.
    marks.removeCurrentlyCreatingSpec(7, 88);
    EXPECT_FALSE(marks.isCurrentlyCreatingSpec(7, -1));
    // Task 8 has no specs being created, so there is nothing to give the id to; the call leaves an
    // empty entry for the task, which is why at(8) does not throw.
    marks.initializeCurrentlyCreatingSpec(8, -1, 5);
    EXPECT_TRUE(marks.currentlyCreatingSpecs().at(8).empty());
}

} // namespace
} // namespace oz
