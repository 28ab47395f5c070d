/*
 * Tests the rules behind the project details page and then the page itself, opened through the
 * navigator on scripted server data. The fixture puts a project into the project holder and pushes
 * the route with its id, while tasks come separately from a scripted GET /tasks, so a test decides
 * which of the two arrives first. The page is read back through its accessors and through labels
 * found by object name. Changes that reach the page through the holders are awaited, not expected
 * at once.
 */
#include "components/stagger_part.h"
#include "screens/projects/project_details_screen.h"

#include "components/role_button.h"
#include "core/args/project_args.h"
#include "core/args/route_names.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"
#include "screens/projects/project_clients_dialog.h"
#include "screens/projects/project_details_rules.h"
#include "screens/tasks/create_task/design_create_task_screen.h"
#include "tests/app/screens/projects/projects_screen_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::test {
namespace {

TEST(ProjectDetailsRules, LongDatesBadgesAndTheRingsColour)
{
    EXPECT_EQ(formatDateLong(QDate(2025, 3, 7)), "Mar 7, 2025");
    EXPECT_EQ(formatDateLong(QDate(2026, 12, 31)), "Dec 31, 2026");
    // Designing, waiting approval and revision each have a badge of their own, while delivery has
    // none and yields an empty optional.
    EXPECT_EQ(taskStatusBadge(TaskStatus::designing), (TaskStatusBadge{"In Progress", 0xFFF59E0B}));
    EXPECT_EQ(taskStatusBadge(TaskStatus::waitingApproval), (TaskStatusBadge{"Pending Approval", 0xFF8B5CF6}));
    EXPECT_EQ(taskStatusBadge(TaskStatus::revision), (TaskStatusBadge{"Needs Revision", 0xFFEF4444}));
    EXPECT_FALSE(taskStatusBadge(TaskStatus::delivery));
    // A project with no tasks counts as 0 percent, so the division by a zero total has to be
    // avoided. For 2 of 3 the exact value is 66.67, which is cut to 66 and not rounded to 67.
    EXPECT_EQ(completionPercent(0, 0), 0);
    EXPECT_EQ(completionPercent(2, 3), 66) << "the fraction cut off";
    struct Case {
        int percent;
        QRgb colour;
    };
    // The ring is grey at 0, amber from 1, blue at both 50 and 99, and green at 100, so 99 must
    // not look finished yet.
    for (const Case &row : {Case{0, 0xFF64748B}, Case{1, 0xFFF59E0B}, Case{50, 0xFF3B82F6}, Case{99, 0xFF3B82F6}, Case{100, 0xFF10B981}})
        EXPECT_EQ(progressRingColour(row.percent), row.colour) << row.percent;
}

// The value shown beside `label` in the page's details card, or none without that row.
std::optional<QString> detailRow(const ProjectDetailsScreen *page, const QString &label)
{
    // Each value label is found by an object name made of "detail:" and the row's label, so
    // renaming a row on the page breaks this lookup.
    if (const auto *shown = page->findChild<QLabel *>(QStringLiteral("detail:") + label))
        return shown->text();
    // An empty optional means the row is absent, which a test can tell apart from a row whose text
    // is empty.
    return std::nullopt;
}

// Every text the page's scrolling body shows.
QStringList bodyTexts(const ProjectDetailsScreen *page)
{
    QStringList texts;
    // The search is limited to the scroll area's subtree, so texts elsewhere on the page, such as
    // in its header, don't count. Without that widget the list stays empty.
    if (const auto *body = page->findChild<QWidget *>(QStringLiteral("projectDetailsScroll")))
        for (const QLabel *label : body->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts.append(label->text());
    return texts;
}

class ProjectDetailsTest : public ProjectsScreenTest
{
protected:
    // Stores the record before pushing the route, because the route's arguments carry just the
    // project's id and the page has to find the rest in the holder. The result is null when the
    // current page is of another type, so callers assert it before use.
    ProjectDetailsScreen *openDetails(const ProjectSpec &spec)
    {
        fixture.container.notifier(projectNotifierProvider).loadProjectToMemory(*makeProject(spec));
        (void)fixture.navigator->pushNamed(routes::kDesktopDesignProjectDetails, ProjectArgs{QString::fromStdString(spec.id)});
        QCoreApplication::processEvents();
        return qobject_cast<ProjectDetailsScreen *>(fixture.navigator->currentPage());
    }

    // Scripts the reply first and then waits for loadAll to end, so the task holder is filled on
    // return. Called before openDetails it gives a page that starts with tasks, called after it a
    // page that receives them later.
    void loadTasks(const tk::Json &tasks)
    {
        server().route("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tasks)));
        waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    }
};

TEST_F(ProjectDetailsTest, ListsOnlyTheDesigningTasksInTheHoldersOrder)
{
    // Of these four, task 1 is printing and task 9 belongs to p2, which leaves 3 and 2. They must
    // keep the order of the reply and not follow the project's own list of 1, 2, 3.
    loadTasks(tk::Json::array({taskJson(3, "designing", "p1"), taskJson(1, "printing", "p1"),
                               taskJson(2, "designing", "p1"), taskJson(9, "designing", "p2")}));
    ProjectDetailsScreen *details = openDetails({.id = "p1", .name = "Spring", .tasks = {1, 2, 3}});
    ASSERT_TRUE(details);
    QList<int> ids;
    for (const TaskRow &task : details->designTasks())
        ids.append(task->id());
    EXPECT_EQ(ids, (QList<int>{3, 2}));
    EXPECT_EQ(detailRow(details, "Design Tasks"), "2");
    EXPECT_EQ(detailRow(details, "Completed Tasks"), "0");
    EXPECT_TRUE(bodyTexts(details).contains("In Progress"));
    EXPECT_TRUE(bodyTexts(details).contains("Unassigned"));
}

TEST_F(ProjectDetailsTest, OpenedBeforeTheTasksArriveListsThemWhenTheyDo)
{
    ProjectDetailsScreen *details = openDetails({.id = "p1", .name = "Spring", .tasks = {1, 2, 3}});
    ASSERT_TRUE(details);
    // The project already names tasks 1, 2 and 3, but ids alone give no rows: the list and its
    // count stay at zero until the task records are loaded.
    EXPECT_TRUE(details->designTasks().empty());
    EXPECT_EQ(detailRow(details, "Design Tasks"), "0");

    loadTasks(tk::Json::array({taskJson(3, "designing", "p1"), taskJson(1, "printing", "p1"), taskJson(2, "designing", "p1")}));
    // The holder is filled by now, yet the page may take the change in on a later turn of the
    // event loop, so the test waits for it. The labels are read after that.
    ASSERT_TRUE(oz::test::waitUntil([&] { return details->designTasks().size() == 2; }, 5000));
    EXPECT_EQ(detailRow(details, "Design Tasks"), "2");
    EXPECT_TRUE(bodyTexts(details).contains("In Progress"));
}

TEST_F(ProjectDetailsTest, AProjectWithoutDesignTasksDueDateOrCustomers)
{
    ProjectDetailsScreen *details = openDetails({.id = "p1", .name = "Spring", .createdAt = "2026-01-01T10:00:00"});
    ASSERT_TRUE(details);
    EXPECT_EQ(details->nameLabel()->text(), "Spring");
    EXPECT_EQ(details->clientsLabel()->text(), "No customers");
    EXPECT_EQ(detailRow(details, "Created"), "Jan 1, 2026");
    // The spec sets no due date, and its JSON then has no such key, so the whole row must be
    // missing instead of showing a blank value.
    EXPECT_FALSE(detailRow(details, "Deadline")) << "no row without a due date";
    EXPECT_EQ(detailRow(details, "Design Tasks"), "0");
    const QStringList texts = bodyTexts(details);
    EXPECT_TRUE(texts.contains("No tasks yet"));
    EXPECT_FALSE(texts.contains("Description"));
    EXPECT_EQ(texts.count("Jan 1, 2026"), 2) << "the Created row and the activity";
    EXPECT_EQ(details->findChild<QLabel *>("figure:Total")->text(), "0");
    EXPECT_EQ(details->findChild<QLabel *>("figure:Done")->text(), "0");
}

TEST_F(ProjectDetailsTest, FollowsTheRecordAndOpensItsDialogAndTaskPage)
{
    ProjectDetailsScreen *details = openDetails({.id = "p1",
                                                 .name = "Spring",
                                                 .clients = {{"c1", "A"}, {"c2", "B"}},
                                                 .dueDate = "2026-05-20T00:00:00",
                                                 .description = "Twelve panels"});
    ASSERT_TRUE(details);
    EXPECT_EQ(details->clientsLabel()->text(), "A, B");
    EXPECT_EQ(detailRow(details, "Deadline"), "May 20, 2026");
    EXPECT_TRUE(bodyTexts(details).contains("Twelve panels"));
    // This has to be read before the first wait below, while the entering motion is still under
    // way and the opacity has not reached 1.
    EXPECT_LT(details->body()->opacity(), 1.0) << "the body enters once";

    // The update replaces the record under the same id and leaves out customer c1, so the open
    // page must go from "A, B" to "B" without being opened again.
    fixture.container.notifier(projectNotifierProvider).applyRemoteUpdate(*makeProject({.id = "p1", .name = "Spring", .clients = {{"c2", "B"}}}));
    ASSERT_TRUE(oz::test::waitUntil([details] { return details->clientsLabel()->text() == "B"; }));

    QTest::mouseClick(details->editCustomersButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->findChild<ProjectClientsDialog *>() != nullptr; }));
    // The dialog lies over the page and has to be closed first, so that the page is on top again
    // when its task button is clicked.
    fixture.navigator->pop();
    QTest::mouseClick(details->addTaskButton(), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->routeNames().last() == routes::kDesktopDesignCreateTask; }));
    // The cast is made after the route name has changed, since until then the current page would
    // still be the details page and the result null.
    const auto *form = qobject_cast<DesignCreateTaskScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->project()->id(), "p1") << "for this project";
}

} // namespace
} // namespace oz::test
