/*
 * Checks the dashboard's rules as plain functions, with no page, window or server. Tasks start as
 * JSON and pass through the real parser into rows, the rule under test picks from them, and the
 * ids that remain are compared with the expected ones. The other rules covered give the board's
 * badge, the words that announce a stage move and the name shown on an empty board.
 */
#include "components/stage_table.h"
#include "core/models/project.h"
#include "core/models/task.h"
#include "screens/design_dashboard/design_dashboard_rules.h"
#include "tests/app/core/testing/task_json.h"

#include <toolkit/async/fake_clock.h>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// `fields` is laid over the basic task, so a test states just what matters to it.
TaskRow rulesTask(int id, const std::string &status, const tk::Json &fields = tk::Json::object())
{
    return makeTaskRow(Task::fromJson(tk::JsonNode(withFields(taskJson(id, status), fields))));
}

// Order is kept, so comparing the result also checks that a rule does not reorder tasks.
std::vector<int> idsOf(const std::vector<TaskRow> &tasks)
{
    std::vector<int> ids;
    for (const TaskRow &task : tasks)
        ids.push_back(task->id());
    return ids;
}

TEST(DesignDashboardRules, TheDesignTasksAreTheSevenStatusesFromPendingToPrintingCompleted)
{
    std::vector<TaskRow> tasks;
    const std::vector<std::string> statuses{"pending", "designing", "waitingApproval", "clientApproved", "waitingPrinting", "printing",
                                            "printingCompleted", "finishing", "productionCompleted", "waitingDelivery", "delivery",
                                            "delivered", "waitingInstallation", "installing", "completed", "blocked", "paused", "revision"};
    // Ids follow the list from 1, so the expected 1 to 7 are pending up to printingCompleted, and
    // finishing, id 8, is the first one left out.
    for (size_t i = 0; i < statuses.size(); ++i)
        tasks.push_back(rulesTask(int(i) + 1, statuses[i]));
    const std::vector<TaskRow> design = designTasks(tasks);
    EXPECT_EQ(idsOf(design), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Not even the widest narrowing lets a production task in.
    EXPECT_EQ(idsOf(visibleDesignTasks(design, {})), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(isDesignStatus(TaskStatus::productionCompleted));
}

TEST(DesignDashboardRules, OverdueDropsTasksWithoutADueDateAndKeepsOneAMinutePastDue)
{
    // The clock has to exist before DateTime::now() is read below.
    tk::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    // At 9:00, task 2 was due at 8:59 and is overdue, task 3 is due at 9:01 and is not, and task 1
    // has no date given.
    const std::vector<TaskRow> tasks{rulesTask(1, "designing"), rulesTask(2, "designing", {{"dueDate", "2026-03-02T08:59:00"}}),
                                     rulesTask(3, "designing", {{"dueDate", "2026-03-02T09:01:00"}})};
    EXPECT_EQ(idsOf(visibleDesignTasks(tasks, {.filter = DesignTaskFilter::overdue, .now = DateTime::now()})), (std::vector<int>{2}));
}

TEST(DesignDashboardRules, TheSearchIsTrimmedAndCaselessAndFallsBackToTheDescription)
{
    // Task 1 matches by name. Task 2 matches by description, as "Banner" does not contain the
    // text, and task 3 matches by neither.
    const std::vector<TaskRow> tasks{rulesTask(1, "pending", {{"name", "Shop Logo refresh"}}),
                                     rulesTask(2, "pending", {{"name", "Banner"}, {"description", "new logo on both sides"}}),
                                     rulesTask(3, "pending", {{"name", "Banner"}, {"description", "plain"}})};
    EXPECT_EQ(idsOf(visibleDesignTasks(tasks, {.searchText = QStringLiteral(" LOGO ")})), (std::vector<int>{1, 2}));
}

TEST(DesignDashboardRules, MineKeepsTheUsersTasksAndNothingWithoutAUser)
{
    const std::vector<TaskRow> tasks{rulesTask(1, "pending", {{"assignees", tk::Json::array({{{"id", "u1"}}})}}), rulesTask(2, "pending", {{"assignees", tk::Json::array({{{"id", "u2"}}})}})};
    EXPECT_EQ(idsOf(visibleDesignTasks(tasks, {.filter = DesignTaskFilter::mine, .userId = QStringLiteral("u1")})), (std::vector<int>{1}));
    // A missing user id must give an empty result and not fall back to showing everyone's tasks.
    EXPECT_TRUE(visibleDesignTasks(tasks, {.filter = DesignTaskFilter::mine}).empty());
}

TEST(DesignDashboardRules, TheBoardBadgeLeavesOutClientApprovedTasks)
{
    EXPECT_EQ(designBoardBadge({rulesTask(1, "clientApproved"), rulesTask(2, "clientApproved")}), 0);
    EXPECT_EQ(designBoardBadge({}), 0);
    // Of two tasks, the approved one is skipped and the designing one counts, which gives 1.
    EXPECT_EQ(designBoardBadge({rulesTask(1, "clientApproved"), rulesTask(2, "designing")}), 1);
}

TEST(DesignDashboardRules, AStageMoveIsAnnouncedByTheStageAfterTheHeldOne)
{
    // `held` is the status before the move, and an empty `announced` means that no toast is
    // expected.
    struct Case {
        TaskStatus held;
        std::optional<DesignStageAnnouncement> announced;
    };
    // The text names the stage that follows: designing announces waitingApproval, and revision
    // announces designing. Leaving waitingApproval has its own wording and the success tone, while
    // completed and paused announce nothing.
    const std::vector<Case> cases{
        {TaskStatus::waitingApproval, DesignStageAnnouncement{QStringLiteral("✓ Task marked as Client Approved – handed off to production"), ToastTone::success}},
        {TaskStatus::designing, DesignStageAnnouncement{QStringLiteral("Task moved to \"%1\"").arg(stageInfo(TaskStatus::waitingApproval).label), ToastTone::info}},
        {TaskStatus::revision, DesignStageAnnouncement{QStringLiteral("Task moved to \"%1\"").arg(stageInfo(TaskStatus::designing).label), ToastTone::info}},
        {TaskStatus::completed, std::nullopt},
        {TaskStatus::paused, std::nullopt},
    };
    // The status number is printed on failure, since all cases share one line.
    for (const Case &c : cases)
        EXPECT_EQ(designStageAnnouncement(c.held), c.announced) << int(c.held);
    // The cases above take their labels from stageInfo() too, so a changed label would slip past
    // them. This one is spelled out.
    EXPECT_EQ(stageInfo(TaskStatus::waitingApproval).label, QStringLiteral("Awaiting Approval"));
}

TEST(DesignDashboardRules, TheEmptyBoardNamesTheChosenProjectOrWaitsForIt)
{
    const std::vector<ProjectRow> projects{makeProjectRow(Project::fromJson(tk::JsonNode(tk::Json{
        {"id", "p1"}, {"name", "Shop front"}, {"status", "Pending"}, {"priority", 0}, {"color", "#10B981"},
        {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"}, {"tasksCount", 0}})))};
    // No chosen project gives no name, a known id gives its name, and p9, which the list lacks,
    // gives the waiting text.
    EXPECT_EQ(designEmptyBoardName(std::nullopt, projects), std::nullopt);
    EXPECT_EQ(designEmptyBoardName(QStringLiteral("p1"), projects), QStringLiteral("Shop front"));
    EXPECT_EQ(designEmptyBoardName(QStringLiteral("p9"), projects), QStringLiteral("Loading Project"));
}

} // namespace
} // namespace oz::test
