/*
 * Checks how boardFilterLabels turns a task filter into label texts, and how boardEmptyState picks
 * a panel, or none, from the counts, the visible stages, the loading flag and the error. No widget
 * is built: a test fills a Board, takes its inputs, changes fields and reads the returned
 * optional. The inputs point into the Board, so it has to outlive them, and ASSERT_TRUE comes
 * before the first read of the optional.
 */
#include "screens/tasks/board_empty_state.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using S = TaskStatus;

struct Board {
    std::map<TaskStatus, int> counts;
    std::vector<DesignStageInfo> visible = stagesFor(true);

    // Hands out pointers to this object's own members, so call it on a named Board, not a
    // temporary. Assigning new counts or visible stages later keeps the same addresses, so inputs
    // taken earlier see the new values.
    BoardEmptyInputs inputs() const { return {.counts = &counts, .visibleStages = &visible}; }
};

TEST(BoardEmptyState, TheFilterLabelsNameStagesAndPriorities)
{
    // Pairs a known value with an unknown one for each kind: "printing" gets its stage name while
    // "xyz" stays as it is, and 0 becomes Normal while 5 stays a number. Stages come before
    // priorities.
    const TaskFilter filter{.statuses = {QStringLiteral("printing"), QStringLiteral("xyz")}, .priorities = {0, 5}};
    EXPECT_EQ(boardFilterLabels(filter, stagesFor(true)), (QStringList{"Stage: Printing", "Stage: xyz", "Priority: Normal", "Priority: 5"}));
    // A project narrows the board but counts as no filter phrase, so it adds no label.
    EXPECT_EQ(boardFilterLabels(TaskFilter{.projectId = QStringLiteral("p1")}, stagesFor(true)), QStringList{});
    EXPECT_EQ(boardFilterLabels(TaskFilter{.statuses = {QStringLiteral("delivery")}}, stagesFor(false)), QStringList{"Stage: delivery"})
        << "a stage the user's list has no row for shows its identifier";
}

TEST(BoardEmptyState, NoPanelWhileTheCountsFirstLoadOrWhenTheLanesHoldTasks)
{
    Board board{.counts = {{S::pending, 2}}};
    BoardEmptyInputs inputs = board.inputs();
    // Loading and an error are set together, so the first check covers both at once; clearing the
    // flag then leaves the error alone against two pending tasks.
    inputs.initialLoading = true;
    inputs.error = QStringLiteral("Failed to load tasks: offline");
    EXPECT_FALSE(boardEmptyState(inputs));
    inputs.initialLoading = false;
    EXPECT_FALSE(boardEmptyState(inputs)) << "an error with tasks keeps the lanes";
}

TEST(BoardEmptyState, AFailureWithNothingCountedOffersRetry)
{
    Board board;
    BoardEmptyInputs inputs = board.inputs();
    // The error's text only has to be present: the panel shows its own fixed wording, and
    // "offline" appears in neither title nor message.
    inputs.error = QStringLiteral("Failed to load tasks: offline");
    const auto state = boardEmptyState(inputs);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->identity, QStringLiteral("board-error"));
    EXPECT_EQ(state->title, QStringLiteral("Tasks couldn’t be loaded"));
    EXPECT_EQ(state->message, QStringLiteral("Check your connection and try again."));
    ASSERT_EQ(state->actions.size(), 1u);
    EXPECT_EQ(state->actions[0].label, QStringLiteral("Retry"));
}

TEST(BoardEmptyState, NothingCountedNamesTheProjectAndOffersAddTaskOnlyWithItsAction)
{
    Board board;
    BoardEmptyInputs inputs = board.inputs();
    auto state = boardEmptyState(inputs);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->identity, QStringLiteral("board-empty"));
    EXPECT_EQ(state->title, QStringLiteral("No tasks yet"));
    EXPECT_TRUE(state->actions.empty());
    inputs.projectName = QStringLiteral("Acme");
    inputs.canCreateTask = true;
    state = boardEmptyState(inputs);
    EXPECT_EQ(state->title, QStringLiteral("No tasks in Acme yet"));
    ASSERT_EQ(state->actions.size(), 1u);
    EXPECT_EQ(state->actions[0].label, QStringLiteral("Add task"));
}

TEST(BoardEmptyState, AFilterThatMatchesNothingSaysWhichPhrase)
{
    Board board;
    BoardEmptyInputs inputs = board.inputs();
    // One label gives "this filter" and two give "these filters" below; with no project name the
    // message speaks of all projects.
    inputs.filterLabels = {QStringLiteral("Stage: Printing")};
    auto state = boardEmptyState(inputs);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->identity, QStringLiteral("board-filtered"));
    EXPECT_EQ(state->message, QStringLiteral("Nothing across your projects matches this filter."));
    EXPECT_TRUE(state->actions.empty()) << "no Clear filters without its action";
    inputs.filterLabels.append(QStringLiteral("Priority: High"));
    inputs.projectName = QStringLiteral("Acme");
    inputs.canClearFilters = true;
    state = boardEmptyState(inputs);
    EXPECT_EQ(state->message, QStringLiteral("Nothing in Acme matches these filters."));
    EXPECT_EQ(state->chips, inputs.filterLabels);
    ASSERT_EQ(state->actions.size(), 1u);
    EXPECT_EQ(state->actions[0].label, QStringLiteral("Clear filters"));
}

TEST(BoardEmptyState, TasksOnlyInHiddenStages)
{
    Board board{.counts = {{S::printing, 1}}, .visible = {}};
    BoardEmptyInputs inputs = board.inputs();
    // Passed in as its own flag beside the empty visible list; it selects the "Every stage is
    // hidden" title.
    inputs.everyStageHidden = true;
    auto state = boardEmptyState(inputs);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->identity, QStringLiteral("board-stages-hidden"));
    EXPECT_EQ(state->title, QStringLiteral("Every stage is hidden"));
    EXPECT_EQ(state->message, QStringLiteral("1 task is in stages hidden by the stage filters above."));
    ASSERT_EQ(state->actions.size(), 1u);
    EXPECT_EQ(state->actions[0].label, QStringLiteral("Show all stages"));

    board.counts = {{S::printing, 5}};
    board.visible = {stageInfo(S::pending)};
    // Taking fresh inputs drops everyStageHidden back to its default, which leads to the other
    // title. Five tasks are counted in printing while only pending is visible, so the
    // hidden-stages panel wins over the filtered one even with a filter label set.
    inputs = board.inputs();
    inputs.filterLabels = {QStringLiteral("Priority: Urgent")};
    inputs.canClearFilters = true;
    state = boardEmptyState(inputs);
    EXPECT_EQ(state->title, QStringLiteral("No tasks in the stages shown"));
    EXPECT_EQ(state->message, QStringLiteral("5 tasks are in stages hidden by the stage filters above."));
    ASSERT_EQ(state->actions.size(), 2u);
    EXPECT_FALSE(state->actions[1].primary) << "Clear filters second, outlined";
}

} // namespace
} // namespace oz::test
