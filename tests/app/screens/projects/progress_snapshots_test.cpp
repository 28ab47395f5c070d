/*
 * Pictures of the progress log, of one stage with its dialogs, and of the add form after a refused
 * save. A shared project, timeline and task list are set up before each test. Every picture set
 * has two callbacks: the first opens a page once per window size, the second shoots it once per
 * look on that same page. The second must therefore leave the page fit for another run.
 */
#include "components/form_kit/modal_textarea.h"
#include "components/role_button.h"
#include "screens/projects/add_project_progress_screen.h"
#include "screens/projects/progress_log_screen.h"
#include "screens/projects/project_progress_log_screen.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/projects/progress_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::test {
namespace {

// The order matters: the stage tests pick entries by index, [2] for the one with an issue and [3]
// for one without. Dates and descriptions are left out of some entries so that the pictures show
// those gaps too.
const std::vector<LogSpec> kStages{
    {.id = "L1", .status = "planning", .isCompleted = true, .description = "Site survey and measurements", .dueDate = "2026-01-12T10:00:00.000"},
    {.id = "L2", .status = "design", .isCompleted = true, .description = "Artwork approved by the client"},
    {.id = "L3", .status = "production", .issue = "machineBreakdown", .description = "Large panels waiting for the flatbed",
     .dueDate = "2026-03-05T14:30:00.000"},
    {.id = "L4", .status = "finished"},
};

class ProgressSnapshotTest : public ProgressPagesTest
{
protected:
    void SetUp() override
    {
        holdProject({.id = "p1", .name = "Spring windows", .clients = {{"c1", "Harbour Market"}}, .status = "production"});
        // This only sets up the replies; the timeline is fetched when a page asks for it, whereas
        // loadTasks below fetches at once.
        serveTimeline(kStages);
        // The jobs cover a stage with one of two done, a stage with none done, a stage with its
        // only job done, and one job filed under no stage. L4 has no jobs.
        loadTasks(tk::Json::array({jobJson(1, "Window vinyl", {"L2"}, "completed", true), jobJson(2, "Door decals", {"L2"}, "designing"),
                                   jobJson(3, "Flatbed panels", {"L3"}, "printing"), jobJson(4, "Hanging banner", {"L3"}, "pending"),
                                   jobJson(5, "Survey photos", {"L1"}, "completed", true), jobJson(6, "Install brackets", {})}));
    }

    template<typename Open, typename Shoot>
    void atEachSize(const QString &name, Open open, Shoot shoot)
    {
        atEachSizeAndLook(QStringLiteral("progress"), name, open, shoot);
    }
};

TEST_F(ProgressSnapshotTest, TheProgressLog)
{
    ProjectProgressLogScreen *page = nullptr;
    atEachSize(
        "timeline",
        [&] {
            page = openRoute<ProjectProgressLogScreen>(routes::kProjectProgress, ProjectArgs{"p1"});
            ASSERT_TRUE(page);
            // The logs arrive over the loopback server, so without this wait the picture could
            // catch the page still loading.
            ASSERT_TRUE(oz::test::waitUntil([&] { return !page->isLoading(); }));
        },
        [&](const QString &path) {
            // The tab is chosen each time because the run for the light look leaves the page on
            // the jobs tab.
            page->selectTab(ProjectProgressLogScreen::Tab::timeline);
            shoot(path);
            page->selectTab(ProjectProgressLogScreen::Tab::allJobs);
            page->selectFilter("All");
            QCoreApplication::processEvents();
            // replace() changes the string it is called on, hence the copy. The path
            // progress/timeline_1280_light becomes progress/all_jobs_1280_light.
            shoot(QString(path).replace("timeline", "all_jobs"));
        });
}

TEST_F(ProgressSnapshotTest, AStageWithAnIssueAndItsDialogs)
{
    ProgressLogScreen *page = nullptr;
    atEachSize(
        "stage",
        [&] {
            page = openRoute<ProgressLogScreen>(routes::kProjectsAddProgressView, AddProjectProgressArgs{"p1", makeLog(kStages[2])});
            ASSERT_TRUE(page);
        },
        [&](const QString &path) {
            shoot(path);
            QTest::mouseClick(page->issueButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            shoot(QString(path).replace("stage", "resolve_dialog"));
            // The dialog is a route of its own, so one pop closes it and uncovers the page for the
            // edit dialog. The second pop below does the same for the next look.
            fixture.navigator->pop();
            page->findChild<RoleButton *>("editButton")->click();
            QCoreApplication::processEvents();
            shoot(QString(path).replace("stage", "edit_dialog"));
            fixture.navigator->pop();
            QCoreApplication::processEvents();
        });
    // The report dialog opens from a stage without an issue.
    atEachSize(
        "report_dialog",
        [&] {
            page = openRoute<ProgressLogScreen>(routes::kProjectsAddProgressView, AddProjectProgressArgs{"p1", makeLog(kStages[3])});
            ASSERT_TRUE(page);
            // Opened and typed into here rather than while shooting, so the text is entered once
            // per size and the dialog stays up for both looks. The fixture then pops it together
            // with the page.
            QTest::mouseClick(page->issueButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            QTest::keyClicks(fixture.navigator->overlay()->findChild<ModalTextarea *>(), "The flatbed's vacuum pump failed");
        },
        [&](const QString &path) { shoot(path); });
}

TEST_F(ProgressSnapshotTest, TheAddFormWithErrors)
{
    AddProjectProgressScreen *form = nullptr;
    atEachSize(
        "add_errors",
        [&] {
            form = openRoute<AddProjectProgressScreen>(routes::kProjectsAddProgress, AddProjectProgressArgs{"p1", std::nullopt});
            ASSERT_TRUE(form);
            // One character over the limit of 500, set in one go instead of 501 key presses.
            form->descriptionField()->setPlainText(QString(501, 'x'));
            QTest::mouseClick(form->saveButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
        },
        [&](const QString &path) { shoot(path); });
}

} // namespace
} // namespace oz::test
