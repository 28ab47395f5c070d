/*
 * Checks how one task change event turns a cached state into the next one. The tests build a state
 * with loaded lanes and per-project counts, make an event by parsing a JSON payload, and pass both
 * to TaskCacheChange::apply. It returns the next state, or none when there is nothing to publish,
 * and a flag for counts that have to be realigned. A table covers counts, evictions and
 * publishing; the single tests look at which rows are replaced, print specs being created and
 * tasks that are shown.
 */
#include "notifiers/task_cache_change.h"

#include "tests/app/core/testing/task_json.h"

#include <gtest/gtest.h>

#include <set>

namespace oz::test {
namespace {

// The copy's status comes from the JSON alone, so a row can disagree with the lane it is put into.
TaskRow row(int id, const std::string &status)
{
    return makeTaskRow(Task::fromJson(taskJson(id, status)));
}

// Pending holds tasks 1 and 2, printing task 3; counted alike in project p1.
FilteredTaskCacheState cachedState(int pendingCount = 2, int printingCount = 1)
{
    // Counts are kept apart from the lanes, so a case can start them at 0 or 999'999 while the
    // same three rows stay cached.
    FilteredTaskCacheState state = FilteredTaskCacheState::initial().copyWith({.isLoadingCounts = false});
    state.cachedTasks.set(TaskStatus::pending, TaskLane::loaded({row(1, "pending"), row(2, "pending")}));
    state.cachedTasks.set(TaskStatus::printing, TaskLane::loaded({row(3, "printing")}));
    state.totalCounts = std::make_shared<const TaskCounts>(
        TaskCounts{{TaskStatus::pending, {{"p1", pendingCount}}}, {TaskStatus::printing, {{"p1", printingCount}}}});
    return state;
}

// Without a status the payload has no task at all, as in an event that names only an id. In the
// changes object a status key marks a stage change, and previousStatus tells which stage the task
// came from.
TaskChangeEvent event(const char *type, int taskId, std::optional<std::string> status, tk::Json changes = tk::Json::object())
{
    tk::Json payload{{"type", type}, {"taskId", taskId}, {"changes", changes}, {"timestamp", "2026-03-01T09:00:00Z"}};
    if (status)
        payload["task"] = taskJson(taskId, *status);
    return TaskChangeEvent::fromJson(payload);
}

struct Case {
    const char *name;
    TaskChangeEvent event;
    int pendingAfter;
    int printingAfter;
    std::set<TaskStatus> evicted;
    bool published;
    // Set where the stage the task left cannot be told, so that moving one from count to count is
    // not possible.
    bool realigns = false;
    FilteredTaskCacheState before = cachedState();
};

class TaskCacheChangeTable : public testing::TestWithParam<Case> {};

TEST_P(TaskCacheChangeTable, MovesCountsEvictsLanesAndPublishes)
{
    const Case &row = GetParam();
    const TaskCacheChange change = TaskCacheChange::apply(row.before, row.event);
    EXPECT_EQ(change.next.has_value(), row.published);
    EXPECT_EQ(change.realignCounts, row.realigns);
    // Without a next state the given one still stands, so the counts and lanes can be checked in
    // the same way for cases that publish nothing.
    const FilteredTaskCacheState &after = change.next ? *change.next : row.before;
    EXPECT_EQ(after.countOf(TaskStatus::pending, QStringLiteral("p1")), row.pendingAfter);
    EXPECT_EQ(after.countOf(TaskStatus::printing, QStringLiteral("p1")), row.printingAfter);
    std::set<TaskStatus> evicted;
    // An evicted lane keeps its entry but is no longer loaded, so eviction is read from the lane
    // and not from a missing stage.
    for (const TaskLanes::Entry &entry : after.cachedTasks.entries()) {
        if (!entry.lane->isLoaded())
            evicted.insert(entry.stage);
    }
    EXPECT_EQ(evicted, row.evicted);
}

using enum TaskStatus;
// A stage change moves one between the counts, 2 and 1 becoming 1 and 2, and evicts both lanes. An
// uncached task needs previousStatus for that; if it is absent, unknown or the same as the new
// stage, the counts stay, only the new stage's lane is evicted and a realignment is asked for.
// Counts stop at 0 and at 999'999. A creation already cached is not counted again. A deletion
// needs the task to be cached, but the event need not carry it.
INSTANTIATE_TEST_SUITE_P(
    TaskCacheChange, TaskCacheChangeTable,
    testing::Values(
        Case{"created_uncached", event("created", 9, "pending"), 3, 1, {pending}, true},
        Case{"created_already_cached", event("created", 1, "pending"), 2, 1, {}, false},
        Case{"created_at_the_ceiling", event("created", 9, "pending"), 999'999, 1, {pending}, true, false, cachedState(999'999)},
        Case{"updated_in_its_stage", event("updated", 1, "pending"), 2, 1, {}, true},
        Case{"updated_into_another_stage", event("updated", 1, "printing"), 1, 2, {pending, printing}, true},
        Case{"updated_uncached_with_previous_status", event("updated", 9, "printing", {{"status", {}}, {"previousStatus", "pending"}}),
             1, 2, {pending, printing}, true},
        Case{"updated_uncached_without_previous_status", event("updated", 9, "printing", {{"status", {}}}), 2, 1, {printing}, true, true},
        Case{"updated_uncached_previous_is_its_stage", event("updated", 9, "printing", {{"status", {}}, {"previousStatus", "printing"}}),
             2, 1, {printing}, true, true},
        Case{"updated_uncached_unknown_previous", event("updated", 9, "printing", {{"status", {}}, {"previousStatus", "archived"}}),
             2, 1, {printing}, true, true},
        Case{"updated_uncached_without_status", event("updated", 9, "printing"), 2, 1, {}, false},
        Case{"updated_without_its_task", event("updated", 1, std::nullopt, {{"status", {}}}), 2, 1, {}, false},
        Case{"deleted_cached", event("deleted", 3, "printing"), 2, 0, {printing}, true},
        Case{"deleted_at_zero", event("deleted", 3, "printing"), 2, 0, {printing}, true, false, cachedState(2, 0)},
        Case{"deleted_uncached", event("deleted", 9, "printing"), 2, 1, {}, false},
        Case{"deleted_naming_only_its_id", event("deleted", 3, std::nullopt), 2, 0, {printing}, true},
        Case{"deleted_uncached_naming_only_its_id", event("deleted", 9, std::nullopt), 2, 1, {}, false},
        Case{"status_changed_cached", event("status_changed", 2, "pending"), 2, 1, {}, true},
        Case{"assignee_added_cached", event("assignee_added", 2, "pending"), 2, 1, {}, true},
        Case{"name_updated_uncached", event("name_updated", 9, "pending"), 2, 1, {}, false},
        Case{"name_updated_uncached_with_new_print_spec",
             event("name_updated", 9, "pending", {{"newPrintSpec", {{"tempLocalId", -1}, {"id", 88}}}}), 2, 1, {}, true},
        Case{"issue_159_updated_uncached_with_new_print_spec",
             event("updated", 9, "pending", {{"newPrintSpec", {{"tempLocalId", -1}, {"id", 88}}}}), 2, 1, {}, true},
        Case{"new_project", TaskChangeEvent::fromJson(tk::Json{{"type", "new_project"}, {"timestamp", "2026-03-01T09:00:00Z"}}), 2, 1, {}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TaskCacheChange, ATaskThatStaysInItsStageIsReplacedWhereItSits)
{
    const FilteredTaskCacheState before = cachedState();
    // The event's task is built from the same id and status as the cached row 2, so the inequality
    // below tells of a new row, not of new content.
    const TaskChangeEvent changed = event("updated", 2, "pending");
    const TaskCacheChange change = TaskCacheChange::apply(before, changed);
    ASSERT_TRUE(change.next);
    const TaskLane *lane = change.next->cachedTasks.find(TaskStatus::pending);
    EXPECT_TRUE(lane->isLoaded());
    EXPECT_EQ(lane->rows()[0], before.cachedTasks.find(TaskStatus::pending)->rows()[0]);
    EXPECT_NE(lane->rows()[1], before.cachedTasks.find(TaskStatus::pending)->rows()[1]);
    EXPECT_EQ(lane->rows()[1]->id(), 2);
    // These are lane pointers, so equality means that both states share the printing lane and it
    // was not copied.
    EXPECT_EQ(change.next->cachedTasks.find(TaskStatus::printing), before.cachedTasks.find(TaskStatus::printing));
}

TEST(TaskCacheChange, ANewPrintSpecOfAnUncachedTaskIsRecorded)
{
    const FilteredTaskCacheState before = cachedState();
    // Marks a spec with the temporary id -1 as being created for task 9, which is in no lane.
    before.edits->addCurrentlyCreatingSpecs(9, {-1});
    const TaskCacheChange change =
        TaskCacheChange::apply(before, event("name_updated", 9, "pending", {{"newPrintSpec", {{"tempLocalId", -1}, {"id", 88}}}}));
    ASSERT_TRUE(change.next);
    // Read through the state from before the event: the edits are recorded in an object it holds,
    // not only in the next state. The temporary id -1 is now paired with the server's 88.
    EXPECT_EQ(before.edits->currentlyCreatingSpecs().at(9), (std::vector<CreatingPrintSpecID>{{-1, 88}}));
}

TEST(TaskCacheChange, AShownTaskFollowsItsEchoesCachedOrNot)
{
    FilteredTaskCacheState before = cachedState();
    // Task 3 is shown and cached, while task 9 is shown with an empty row, as no copy of it has
    // been received.
    before.shownTasks = {{3, before.cachedTasks.task(3)}, {9, TaskRow()}};
    // The events here are all applied to the same starting state, so none of them sees another's
    // result.
    const TaskCacheChange updated = TaskCacheChange::apply(before, event("status_changed", 3, "printing"));
    ASSERT_TRUE(updated.next);
    // The lane and the view must end up with the same row, or they would show different copies of
    // one task.
    EXPECT_EQ(updated.next->shownTasks.at(3), updated.next->cachedTasks.task(3));
    // Task 9 is in no lane: its echo is its copy, and the counts move as for any other.
    const TaskCacheChange moved =
        TaskCacheChange::apply(before, event("updated", 9, "printing", {{"status", {}}, {"previousStatus", "pending"}}));
    ASSERT_TRUE(moved.next);
    ASSERT_TRUE(moved.next->shownTask(9));
    EXPECT_EQ(moved.next->shownTask(9)->status(), TaskStatus::printing);
    EXPECT_EQ(moved.next->countOf(TaskStatus::printing, QStringLiteral("p1")), 2);
    // For an uncached task that is not shown, the same event publishes nothing; being shown is
    // what makes the difference.
    const TaskCacheChange detail = TaskCacheChange::apply(before, event("name_updated", 9, "pending"));
    ASSERT_TRUE(detail.next) << "a detail of a task no lane holds still reaches its view";
    EXPECT_EQ(detail.next->shownTask(9)->id(), 9);
    const TaskCacheChange deleted = TaskCacheChange::apply(before, event("deleted", 3, "printing"));
    ASSERT_TRUE(deleted.next);
    EXPECT_EQ(deleted.next->shownTask(3), nullptr);
}

TEST(TaskCacheChange, ACopyOfAnotherStageInTheLaneIsNotReplaced)
{
    FilteredTaskCacheState before = cachedState();
    // The server put a designing task into the pending lane; a detail event must not swap it.
    before.cachedTasks.set(TaskStatus::designing, TaskLane::loaded({row(5, "pending")}));
    // The lane is designing, the copy in it says pending and the event carries a designing task.
    // With the copy left alone there is no change to publish.
    const TaskCacheChange change = TaskCacheChange::apply(before, event("status_changed", 5, "designing"));
    EXPECT_FALSE(change.next);
}

} // namespace
} // namespace oz::test
