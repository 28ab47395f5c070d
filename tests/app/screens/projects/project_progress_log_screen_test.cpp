/*
 * Opens a project's progress page through the navigator against scripted server replies and checks
 * its timeline, job list, overall card and status help. Project, stages and tasks reach the page
 * separately, so several tests let one of them come late or fail and check that the rest of the
 * page holds up. What the page needs at opening has to be served before the route is opened.
 * Loading and navigation finish later, so results are waited for rather than read straight after
 * the action.
 */
#include "screens/projects/project_progress_log_screen.h"

#include "components/help_timeline.h"
#include "components/loading_placeholder.h"
#include "components/role_button.h"
#include "components/task_status_indicator_help_dialog.h"
#include "screens/projects/progress_log_screen.h"
#include "screens/projects/progress_timeline_entry.h"
#include "screens/projects/project_overall_progress_card.h"
#include "screens/projects/shared_element.h"
#include "tests/app/screens/projects/progress_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::test {
namespace {

// The stages' entries on the timeline, top to bottom.
std::vector<ProgressTimelineEntry *> timelineEntries(const QWidget *page)
{
    // Empty when the body is not there. The tests call this again after each load instead of
    // keeping the pointers, as the page may build its entries anew.
    std::vector<ProgressTimelineEntry *> entries;
    if (const auto *body = page->findChild<QWidget *>(QStringLiteral("timelineBody")))
        for (ProgressTimelineEntry *entry : body->findChildren<ProgressTimelineEntry *>(Qt::FindDirectChildrenOnly))
            entries.push_back(entry);
    return entries;
}

// "Try again" on the timeline after a failed load, or none.
RoleButton *retryButton(const QWidget *page)
{
    // Null both when there is no body and when the body has no such button, so callers can wait
    // for it to appear.
    const auto *body = page->findChild<QWidget *>(QStringLiteral("timelineBody"));
    return body ? body->findChild<RoleButton *>(QStringLiteral("retryButton")) : nullptr;
}

// The stage filter's chip of that label.
RoleButton *chip(const QWidget *page, const QString &label)
{
    // A chip's object name carries its label, which lets a test find it without knowing its
    // position.
    return page->findChild<RoleButton *>(QStringLiteral("chip:") + label);
}

// Adds a way to open the page with given stages, and a reader for the job list.
class ProjectProgressLogTest : public ProgressPagesTest
{
protected:
    // Sets up the project and its timeline before opening the route, then waits until the page has
    // stopped loading. The tasks are left out: a test that needs them loads them before or after.
    // Tests about loading or failure open the route themselves, because this wait would hide the
    // state they look at.
    ProjectProgressLogScreen *openLog(const std::vector<LogSpec> &logs, const ProjectSpec &project = {.id = "p1", .name = "Spring"})
    {
        holdProject(project);
        serveTimeline(logs);
        auto *page = openRoute<ProjectProgressLogScreen>(routes::kProjectProgress, ProjectArgs{QString::fromStdString(project.id)});
        // A function that returns a value cannot use ASSERT, so the check is an EXPECT with a
        // guard behind it, and callers assert on the returned page.
        EXPECT_TRUE(page);
        if (page) {
            EXPECT_TRUE(oz::test::waitUntil([page] { return !page->isLoading(); }));
        }
        return page;
    }

    // Names in the order of the model's rows, after the stage filter has been applied.
    static QStringList jobNames(const ProjectProgressLogScreen &page)
    {
        QStringList names;
        for (const JobCardRow &row : page.jobModel().rows())
            names.append(row.task->name);
        return names;
    }
};

TEST_F(ProjectProgressLogTest, AStagesEntryShowsItsStateDescriptionDueDateAndJobs)
{
    // Jobs name their stages by log id: two belong to L1 and one to L2. The last argument marks
    // the first job as done, which is what strikes it through below.
    loadTasks(tk::Json::array({jobJson(1, "Window vinyl", {"L1"}, "designing", true), jobJson(2, "Door decal", {"L1"}),
                               jobJson(3, "Banner", {"L2"})}));
    ProjectProgressLogScreen *page = openLog({{.id = "L1", .status = "design", .isCompleted = true, .description = "Artwork approved"},
                                              {.id = "L2", .status = "production"},
                                              {.id = "L3", .status = "finishing", .issue = "delay"}},
                                             {.id = "p1", .name = "Spring", .clients = {{"c1", "Harbour Market"}}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->subtitleLabel()->text(), "Harbour Market - Spring");
    const std::vector<ProgressTimelineEntry *> entries = timelineEntries(page);
    ASSERT_EQ(entries.size(), 3u);
    // The texts run from stage and due date to state, description and then the jobs. "N/A" stands
    // in for the due date that this log lacks.
    EXPECT_EQ(entries[0]->texts(), (QStringList{"Design", "N/A", "Completed", "Artwork approved", "Window vinyl", "Door decal"}));
    EXPECT_EQ(entries[0]->struckJobs(), QStringList{"Window vinyl"});
    EXPECT_FALSE(entries[0]->hasIssueBorder());
    EXPECT_EQ(entries[1]->texts(), (QStringList{"Production", "N/A", "In Progress", "No description", "Banner"}));
    EXPECT_TRUE(entries[2]->texts().contains("Issues"));
    EXPECT_TRUE(entries[2]->hasIssueBorder());
    // L1 is completed but its status is design, and only stages with the status "finished" count
    // here.
    EXPECT_EQ(page->overallCard()->stagesText(), "0 of 3 stages completed");
    EXPECT_TRUE(page->scheduleButton()->isVisible());

    // A click on a stage's card must open that very stage, so the log id is checked as well as the
    // page type.
    QTest::mouseClick(entries[2]->findChild<QWidget *>("timelineCard"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<ProgressLogScreen *>(fixture.navigator->currentPage()) != nullptr; }));
    EXPECT_EQ(qobject_cast<ProgressLogScreen *>(fixture.navigator->currentPage())->log().id, "L3");
}

TEST_F(ProjectProgressLogTest, OpenedBeforeTheTasksArriveItsStagesNameTheirJobsWhenTheyDo)
{
    // The page is ready without any tasks, since its loading covers the timeline only.
    ProjectProgressLogScreen *page = openLog({{.id = "L1", .status = "design"}, {.id = "L2", .status = "production"}});
    ASSERT_TRUE(page);
    ASSERT_EQ(timelineEntries(page).size(), 2u);
    EXPECT_FALSE(timelineEntries(page)[0]->texts().contains("Window vinyl"));

    loadTasks(tk::Json::array({jobJson(1, "Window vinyl", {"L1"}), jobJson(3, "Banner", {"L2"})}));
    ASSERT_TRUE(oz::test::waitUntil([page] {
        // The entries are fetched on each try, and the size is tested before indexing, so a
        // timeline caught halfway through an update does no harm.
        const std::vector<ProgressTimelineEntry *> entries = timelineEntries(page);
        return entries.size() == 2 && entries[0]->texts().contains("Window vinyl");
    }));
    EXPECT_TRUE(timelineEntries(page)[1]->texts().contains("Banner"));
    EXPECT_EQ(jobNames(*page), (QStringList{"Window vinyl", "Banner"}));
}

TEST_F(ProjectProgressLogTest, AProjectWithoutStages)
{
    // A job tied to no stage: the project has a task, yet the timeline is empty.
    loadTasks(tk::Json::array({jobJson(1, "Banner", {})}));
    ProjectProgressLogScreen *page = openLog({});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->subtitleLabel()->text(), "Spring");
    EXPECT_EQ(page->overallCard()->stagesText(), "0 of 0 stages completed");
    EXPECT_EQ(page->overallCard()->percentText(), "0%");
    EXPECT_TRUE(page->timelineBody()->findChild<HelpTimeline *>());
    EXPECT_FALSE(page->scheduleButton()->isVisible());
    page->selectTab(ProjectProgressLogScreen::Tab::allJobs);
    EXPECT_TRUE(page->noJobs()->isVisible()) << "a project with tasks but no stage invites to start";
    EXPECT_EQ(page->noJobs()->findChild<QLabel *>("noJobsTitle")->text(), "No Jobs");
    QTest::mouseClick(page->noJobs()->findChild<RoleButton *>("initializePrintJob"), Qt::LeftButton);
    // Navigation is not finished when the click returns, so the route's name is waited for.
    EXPECT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->routeNames().last() == routes::kPrintSchedule; }));
}

TEST_F(ProjectProgressLogTest, AFailedLoadSaysSoAndTryAgainLoadsAgain)
{
    holdProject({.id = "p1", .name = "Spring"});
    serveTimeline({{.id = "L1", .status = "planning"}}); // its list; the route below replaces its stamp
    int asked = 0;
    server().route("GET", "/projects/p1/progressLogs/last-modified", [&asked](const RecordedRequest &) {
        // The first request fails and later ones succeed. Counting inside the handler lets the
        // test prove that one click on the button led to exactly one more request.
        return ++asked == 1 ? ScriptedReply::json(500, "{}") : ScriptedReply::json(200, bodyOf({{"lastModifiedAt", "2099-01-01T00:00:00.000Z"}}));
    });
    // Opened directly and not with openLog, so that the wait below is for the button, the sign of
    // a failed load.
    auto *page = openRoute<ProjectProgressLogScreen>(routes::kProjectProgress, ProjectArgs{"p1"});
    ASSERT_TRUE(page);
    ASSERT_TRUE(oz::test::waitUntil([page] { return retryButton(page) != nullptr; }));
    EXPECT_EQ(page->timelineBody()->findChild<QLabel *>("loadError")->text(), "Couldn't load the timeline.");
    EXPECT_EQ(page->overallCard()->stagesText(), "0 of 0 stages completed") << "the rest of the page keeps working";

    QTest::mouseClick(retryButton(page), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([page] { return timelineEntries(page).size() == 1; }));
    EXPECT_EQ(asked, 2);
    // A successful load must also take the button away, not just add the entries next to it.
    EXPECT_FALSE(retryButton(page));
}

TEST_F(ProjectProgressLogTest, OpenedBeforeTheTimelineArrivesItShowsThePlaceholderThenTheStages)
{
    holdProject({.id = "p1", .name = "Spring"});
    serveTimeline({{.id = "L1", .status = "planning"}, {.id = "L2", .status = "design"}});
    ScriptedReply slowList = ScriptedReply::json(200, bodyOf(tk::Json::array({logJson({.id = "L1", .status = "planning"}),
                                                                             logJson({.id = "L2", .status = "design"})})));
    // The list comes 300 ms late, which leaves time to look at the page while it is loading. This
    // route replaces the prompt reply set by serveTimeline.
    slowList.delay = std::chrono::milliseconds(300);
    server().route("GET", "/projects/p1/progressLogs", slowList);
    auto *page = openRoute<ProjectProgressLogScreen>(routes::kProjectProgress, ProjectArgs{"p1"});
    ASSERT_TRUE(page);
    // These checks must come before the first wait, which would let the delayed list arrive.
    EXPECT_TRUE(page->isLoading());
    EXPECT_TRUE(page->timelineBody()->findChild<LoadingPlaceholder *>());
    EXPECT_TRUE(timelineEntries(page).empty());
    ASSERT_TRUE(oz::test::waitUntil([page] { return timelineEntries(page).size() == 2; }));
    EXPECT_FALSE(page->isLoading());
    EXPECT_FALSE(page->timelineBody()->findChild<LoadingPlaceholder *>());
    EXPECT_FALSE(retryButton(page));
}

TEST_F(ProjectProgressLogTest, AllJobsFiltersByStage)
{
    // "Elsewhere" names stage L1 but belongs to p2, so it must not be listed. "Sticker" has no
    // stage and is used to check the fallback text.
    loadTasks(tk::Json::array({jobJson(1, "Window vinyl", {"L1"}), jobJson(2, "Banner", {"L2"}, "printing"), jobJson(3, "Sticker", {}),
                               jobJson(4, "Elsewhere", {"L1"}, "designing", false, "p2")}));
    ConsoleCapture console;
    ProjectProgressLogScreen *page =
        openLog({{.id = "L1", .status = "design"}, {.id = "L2", .status = "production"}, {.id = "L3", .status = "design"}});
    ASSERT_TRUE(page);
    page->selectTab(ProjectProgressLogScreen::Tab::allJobs);
    // L1 and L3 are both in design and share one chip: chips stand for stage names, not for single
    // logs.
    EXPECT_EQ(page->chipLabels(), (QStringList{"All", "Design", "Production"}));
    EXPECT_EQ(jobNames(*page), (QStringList{"Window vinyl", "Banner", "Sticker"}));
    const std::vector<JobCardRow> &rows = page->jobModel().rows();
    EXPECT_EQ(rows[0].stage, "Design");
    EXPECT_EQ(rows[1].circle, ProgressStatus::pending) << "printing has the pending circle";
    EXPECT_EQ(rows[2].stage, "Unkown");
    EXPECT_TRUE(console.lines().contains("status circle: printing"));

    // Only "Window vinyl" has a design stage. "Banner" is in production and "Sticker" in none, so
    // both drop out.
    QTest::mouseClick(chip(page, "Design"), Qt::LeftButton);
    EXPECT_EQ(page->filter(), "Design");
    EXPECT_EQ(jobNames(*page), QStringList{"Window vinyl"}) << "a task with only a production stage goes";
    EXPECT_EQ(chip(page, "Design")->role(), ButtonRole::primary);
    EXPECT_EQ(chip(page, "All")->role(), ButtonRole::secondary);
    page->selectTab(ProjectProgressLogScreen::Tab::timeline);
    page->selectTab(ProjectProgressLogScreen::Tab::allJobs);
    EXPECT_EQ(page->filter(), "Design") << "the filter survives the tabs";

    QListView *list = page->jobList();
    // The rows are painted by the list and are not widgets, so the click goes to the viewport at
    // the first row's rectangle. With the filter on, that row is "Window vinyl".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->routeNames().last() == routes::kTask; }));
}

TEST_F(ProjectProgressLogTest, AStageAddedToTheHolderShowsAtOnce)
{
    ProjectProgressLogScreen *page = openLog({{.id = "L1", .status = "design"}});
    ASSERT_TRUE(page);
    server().route("POST", "/projects/p1/progressLogs", ScriptedReply::json(201, "{}"));
    ProgressLog added = makeLog({.id = "L2", .status = "finished"});
    // The result is the reply's HTTP status, 201 for a created log.
    EXPECT_EQ(waitForTask(fixture.container.notifier(progressLogNotifierProvider).createProgressLog(added, "p1")), 201);
    // The served list still holds L1 alone, so the second entry can only come from the holder that
    // the page follows.
    ASSERT_TRUE(oz::test::waitUntil([page] { return timelineEntries(page).size() == 2; }));
    EXPECT_EQ(page->overallCard()->stagesText(), "1 of 2 stages completed");
}

TEST_F(ProjectProgressLogTest, TheStatusHelpOpensAndEachWayClosesIt)
{
    ProjectProgressLogScreen *page = openLog({});
    ASSERT_TRUE(page);
    // Taken before the first dialog opens, to show at the end that three rounds of opening and
    // closing left no page behind.
    const int depth = fixture.navigator->depth();
    // Looked up on each call, because a closed dialog may be deleted and a kept pointer would then
    // dangle.
    auto dialog = [this] { return fixture.navigator->findChild<TaskStatusIndicatorDialog *>(); };
    const auto openHelp = [&] {
        QTest::mouseClick(page->infoButton(), Qt::LeftButton);
        EXPECT_TRUE(oz::test::waitUntil([&] { return dialog() && dialog()->isVisible(); }));
    };
    // Either a hidden or a deleted dialog counts as closed, as long as this page is still the
    // current one.
    const auto closed = [&] { return oz::test::waitUntil([&] { return !dialog() || !dialog()->isVisible(); }) && fixture.navigator->currentPage() == page; };
    openHelp();
    EXPECT_TRUE(dialog()->findChild<QLabel *>("title")->text() == "Status Indicators");
    QTest::mouseClick(dialog()->gotItButton(), Qt::LeftButton);
    EXPECT_TRUE(closed());
    openHelp();
    QTest::mouseClick(dialog()->closeButton(), Qt::LeftButton);
    EXPECT_TRUE(closed());
    openHelp();
    // A point near the window's corner lies outside the dialog, so the widget found there is the
    // barrier around it. The click position is then converted to the barrier's own coordinates.
    const QPoint beside = fixture.navigator->mapFrom(&fixture.window, QPoint(4, 4));
    QWidget *barrier = fixture.navigator->overlay()->childAt(beside);
    ASSERT_TRUE(barrier);
    QTest::mouseClick(barrier, Qt::LeftButton, {}, barrier->mapFrom(fixture.navigator->overlay(), beside));
    EXPECT_TRUE(closed());
    EXPECT_EQ(fixture.navigator->depth(), depth) << "nothing else changed";
}

TEST_F(ProjectProgressLogTest, TheCardMovesToItsPlaceOnThePageShownNext)
{
    fixture.window.resize(1280, 720);
    holdProject({.id = "p1", .name = "Spring"});
    serveTimeline({});
    auto *first = openRoute<ProjectProgressLogScreen>(routes::kProjectProgress, ProjectArgs{"p1"});
    ASSERT_TRUE(first);
    // Gives the first page a chance to lay out its card before the second page opens.
    QCoreApplication::processEvents();
    auto *second = openRoute<ProjectProgressLogScreen>(routes::kProjectProgress, ProjectArgs{"p1"});
    // The same route and arguments must give a new page, or there would be no second card to move
    // to.
    ASSERT_TRUE(second && second != first);
    const auto flight = [this] { return fixture.navigator->overlay()->findChild<QWidget *>(SharedElement::kFlightName); };
    // The picture must be seen in flight before its end is waited for; the second wait alone would
    // pass at once if the flight had not begun.
    ASSERT_TRUE(oz::test::waitUntil([&] { return flight() && flight()->isVisible(); }));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !flight() || !flight()->isVisible(); }));
    EXPECT_FALSE(second->overallCard()->graphicsEffect()) << "the card shows again once the picture landed";
}

} // namespace
} // namespace oz::test
