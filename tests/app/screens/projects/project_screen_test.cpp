/*
 * Checks the rows that projectInfoRows builds from a project and the company list, then the page
 * that shows them. The rule tests call the function directly on projects from makeProject, so they
 * need no server or window. The page tests put a project into the session with holdProject, open
 * the route through openProject, and compare what the page's own widgets show. The project has to
 * be held before the page opens, except where its absence is what the test is about.
 */
#include "screens/projects/project_screen.h"

#include "core/wire/date_time_format.h"
#include "screens/projects/project_info_card.h"
#include "screens/projects/project_overall_progress_card.h"
#include "screens/projects/project_progress_log_screen.h"
#include "screens/projects/project_screen_rules.h"
#include "tests/app/screens/projects/older_pages_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::test {
namespace {

// Looks rows up by label, so a test need not know their positions. A repeated label would keep its
// last row. The map is returned by value and not const because callers use operator[], which gives
// a default row for a missing label and so a failed comparison.
std::map<QString, ProjectInfoRow> rowsByLabel(const std::vector<ProjectInfoRow> &rows)
{
    std::map<QString, ProjectInfoRow> byLabel;
    for (const ProjectInfoRow &row : rows)
        byLabel[row.label] = row;
    return byLabel;
}

// Keeps the order of the rows, so one comparison checks both which rows exist and how they are
// sorted.
QStringList labelsOf(const std::vector<ProjectInfoRow> &rows)
{
    QStringList labels;
    for (const ProjectInfoRow &row : rows)
        labels.append(row.label);
    return labels;
}

TEST(ProjectScreenRules, ClientsAreNamedAsTheCompanyListNamesThem)
{
    const std::vector<Company> companies{makeCompany({"c1", "Acme Ltd"})};
    struct Case {
        std::vector<CompanySpec> clients;
        QString label;
        QString value;
    };
    // The list's name wins over the one stored with the project: c1 is "Acme" there but reads
    // "Acme Ltd". A second client turns the label into the plural, and no clients give a dash.
    for (const Case &c : {Case{{}, "Client", "–"}, Case{{{"c1", "Acme"}}, "Client", "Acme Ltd"},
                          Case{{{"c1", "Acme"}, {"c9", "Gone Co"}}, "Clients", "Acme Ltd, Gone Co"}}) {
        const ProjectRow project = makeProject({.id = "p1", .name = "Spring", .clients = c.clients, .status = "design"});
        // The client row is expected first, whatever else the project has.
        const ProjectInfoRow row = projectInfoRows(*project, companies).front();
        EXPECT_EQ(row.label, c.label);
        EXPECT_EQ(row.value, c.value) << "a client the list lacks keeps its own name";
    }
}

TEST(ProjectScreenRules, PriorityAndStageReadInTheirColours)
{
    struct Case {
        int priority;
        std::string status;
        ProjectInfoRow priorityRow;
        ProjectInfoRow stageRow;
    };
    // Priorities above 2 read as High too, as the case with 5 shows. The stage gets a capital
    // first letter, and an empty one becomes a dash in the ink of the other stages.
    for (const Case &c : {Case{0, "finished", {"Priority", "Low", kProjectLowPriorityInk}, {"Stage", "Finished", kProjectFinishedInk}},
                          Case{1, "Pending", {"Priority", "Medium", kProjectBlueInk}, {"Stage", "Pending", kProjectOtherStageInk}},
                          Case{2, "application", {"Priority", "High", kProjectRedInk}, {"Stage", "Application", kProjectBlueInk}},
                          Case{5, "cancelled", {"Priority", "High", kProjectRedInk}, {"Stage", "Cancelled", kProjectRedInk}},
                          Case{0, "", {"Priority", "Low", kProjectLowPriorityInk}, {"Stage", "–", kProjectOtherStageInk}}}) {
        const ProjectRow project = makeProject({.id = "p1", .name = "Spring", .priority = c.priority, .status = c.status});
        std::map<QString, ProjectInfoRow> rows = rowsByLabel(projectInfoRows(*project, {}));
        EXPECT_EQ(rows["Priority"], c.priorityRow) << c.priority;
        EXPECT_EQ(rows["Stage"], c.stageRow) << c.status;
    }
}

TEST(ProjectScreenRules, TheDatesShowOnlyWhenTheProjectHasThem)
{
    ProjectRow project = makeProject({.id = "p1", .name = "Spring", .status = "design"});
    EXPECT_EQ(labelsOf(projectInfoRows(*project, {})), (QStringList{"Client", "Priority", "Stage"}));
    // A changed copy, so the project checked above stays without dates.
    Project dated = *project;
    dated.estimatedProductionStart = DateTime::local({.year = 2026, .month = 3, .day = 5, .hour = 14, .minute = 30});
    dated.dueDate = DateTime::local({.year = 2026, .month = 4, .day = 1, .hour = 9});
    const std::vector<ProjectInfoRow> rows = projectInfoRows(dated, {});
    EXPECT_EQ(labelsOf(rows), (QStringList{"Client", "Priority", "Start Date", "End Date", "Stage"}));
    // Rows 2 and 3 are the two dates by the label order just checked. The expected text comes from
    // the formatter itself, so a change of date format does not break this test.
    EXPECT_EQ(rows[2].value, *CustomDateTimeFormatting::formatDisplay(dated.estimatedProductionStart));
    EXPECT_EQ(rows[3].value, *CustomDateTimeFormatting::formatDisplay(dated.dueDate));
}

class ProjectScreenTest : public OlderProjectPagesTest
{
protected:
    // The replies are scripted before the route opens, because the page asks for its tasks as it
    // opens.
    ProjectScreen *openProject()
    {
        serveTimeline({});
        server().route("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tk::Json::array({jobJson(1, "Window vinyl", {})}))));
        return openRoute<ProjectScreen>(routes::kProjectsView, ProjectArgs{"p1"});
    }
};

TEST_F(ProjectScreenTest, ShowsTheHeldProjectAndReloadsTheTasksWhenItOpens)
{
    loadCompanies({{"c1", "Acme Ltd"}});
    holdProject({.id = "p1", .name = "Spring windows", .priority = 2, .clients = {{"c1", "Acme"}, {"c2", "Zenith"}}, .status = "finished",
                 .description = "Front and side windows"});
    ProjectScreen *page = openProject();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->nameLabel()->text(), "Spring windows");
    const std::vector<ProjectInfoRow> &rows = page->infoCard()->rows();
    EXPECT_EQ(labelsOf(rows), (QStringList{"Clients", "Priority", "Stage"})) << "no end date without a due date";
    EXPECT_EQ(rows[0].value, "Acme Ltd, Zenith");
    EXPECT_TRUE(page->descriptionCard()->isVisibleTo(page));
    EXPECT_EQ(page->descriptionText()->text(), "Front and side windows");
    EXPECT_TRUE(page->progressCard()->isTappable());

    // The request and the stored tasks are counted after loading has ended, as the reply arrives
    // through the event loop.
    ASSERT_TRUE(oz::test::waitUntil([page] { return !page->isLoadingTasks(); }));
    EXPECT_EQ(requestsTo("GET", "/tasks").size(), 1u);
    EXPECT_EQ(fixture.container.read(taskNotifierProvider).tasks.size(), 1u);
}

TEST_F(ProjectScreenTest, FollowsTheProjectAndHidesAnEmptyDescription)
{
    holdProject({.id = "p1", .name = "Spring windows", .status = "design"});
    ProjectScreen *page = openProject();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->descriptionCard()->isVisibleTo(page));
    fixture.container.notifier(projectNotifierProvider).createProgressLog(makeLog({.id = "L9", .status = "production"}));
    // The rows are read again on each poll, since the new log reaches the page while it stays
    // open.
    EXPECT_TRUE(oz::test::waitUntil([page] { return rowsByLabel(page->infoCard()->rows())["Stage"].value == "Production"; }))
        << "a new stage of the project shows";
}

TEST_F(ProjectScreenTest, AProjectNoLongerHeldSaysSo)
{
    // No holdProject here: the page still opens for p1 and shows its notice instead.
    ProjectScreen *page = openProject();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->missingNotice()->isVisibleTo(page));
}

TEST_F(ProjectScreenTest, TheOverallProgressOpensTheProgressLog)
{
    holdProject({.id = "p1", .name = "Spring windows", .status = "design"});
    ProjectScreen *page = openProject();
    ASSERT_TRUE(page);
    // The card needs its laid-out size before the centre of its rectangle is a useful place to
    // click.
    fixture.window.resize(800, 700);
    fixture.window.show();
    QCoreApplication::processEvents();
    QTest::mouseClick(page->progressCard(), Qt::LeftButton, {}, page->progressCard()->rect().center());
    ASSERT_TRUE(fixture.waitForRoutes({kFirstPage, routes::kProjectsView, routes::kProjectProgress}));
    EXPECT_EQ(qobject_cast<ProjectProgressLogScreen *>(fixture.navigator->currentPage())->projectId(), "p1");
}

} // namespace
} // namespace oz::test
