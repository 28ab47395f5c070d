/*
 * Takes pictures of the projects workspace, its menu and dialogs, the details page and the empty
 * board, in the light and the dark look. Tests of the workspace feed showcase() through open(),
 * bring the page into a settled state, and hand a shooting lambda to inBothLooks, which runs it
 * once per look. A lambda that opens a menu or dialog therefore has to close it again before it
 * returns. Stored preferences and scripted replies are set before the step that reads them, and
 * pictures wait for animations or pending events where the content arrives late.
 */
#include "components/stagger_part.h"
#include "providers/company_provider.h"
#include "providers/project_provider.h"
#include "components/form_kit/modal_autocomplete.h"
#include "components/form_kit/modal_input.h"
#include "core/args/project_args.h"
#include "core/args/route_names.h"
#include "providers/task_provider.h"
#include "screens/projects/delete_project_dialog.h"
#include "screens/projects/project_clients_dialog.h"
#include "screens/projects/project_details_screen.h"
#include "screens/projects/project_empty_state.h"
#include "screens/projects/project_modal.h"
#include "screens/projects/projects_toolbar.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/projects/projects_screen_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QPainter>

namespace oz::test {
namespace {

// Six projects chosen to differ in what a row can show: progress from none (0 of 6) through
// partial (5 of 8) to full (4 of 4), a project with no tasks at all, one with two clients, an
// empty status, and two without a due date. Other tests pick entries by position: the front one
// for the clients dialog and the details page, the one at index 2 for the delete dialog, so the
// order matters.
std::vector<ProjectSpec> showcase()
{
    return {
        {.id = "p1", .name = "Harbour Market spring windows", .priority = 2, .tasksCount = 8, .tasksCompletedCount = 5,
         .clients = {{"c1", "Harbour Market"}}, .status = "design", .dueDate = "2026-03-14T12:00:00",
         .description = "Twelve window panels and a hanging banner for the spring campaign.", .color = "#2563EB"},
        {.id = "p2", .name = "Fleet wraps", .priority = 1, .tasksCount = 4, .tasksCompletedCount = 4, .clients = {{"c2", "Northline Logistics"}},
         .status = "finished", .dueDate = "2025-11-02T12:00:00", .color = "#10B981"},
        {.id = "p3", .name = "Cinema lobby signage", .priority = 0, .tasksCount = 0, .clients = {{"c3", "Regal Screens"}, {"c4", "Odeon"}},
         .status = "", .color = "#F59E0B"},
        {.id = "p4", .name = "Trade show booth", .priority = 3, .tasksCount = 10, .tasksCompletedCount = 2, .clients = {{"c5", "Zenith Foods"}},
         .status = "application", .dueDate = "2027-02-01T12:00:00", .description = "Booth walls, counters and floor graphics.",
         .color = "#8B5CF6"},
        {.id = "p5", .name = "Menu boards", .priority = 1, .tasksCount = 3, .tasksCompletedCount = 1, .clients = {{"c6", "Café Lumen"}},
         .status = "cancelled", .dueDate = "2026-01-20T12:00:00", .color = "#EF4444"},
        {.id = "p6", .name = "Office wayfinding", .priority = 0, .tasksCount = 6, .tasksCompletedCount = 0, .clients = {{"c7", "Atlas Legal"}},
         .status = "Pending", .color = "#0EA5E9"},
    };
}

class ProjectsSnapshotTest : public ProjectsScreenTest
{
protected:
    // Opens the page with pinned projects, one row in the middle of being deleted and, in list
    // mode, one row under the pointer, so a single picture covers these states.
    void openShowcase(int width)
    {
        // The pins are written to the preferences first because load() reads them from there, and
        // the wait makes sure they are known before the page is built.
        fixture.transport.host.preferences()["pinned_project_ids"] = tk::Json::array({"p4", "p1"});
        waitForTask(fixture.container.notifier(pinnedProjectsNotifierProvider).load());
        fixture.window.resize(width, 720);
        open(showcase());
        page->selectTab(ProjectFilter::all);
        // A silent reply leaves the request open, so p6 stays in its deleting state for as long as
        // the pictures take. The route must exist before the deletion is launched.
        server().route("DELETE", QStringLiteral("/projects/p6"), ScriptedReply::silent());
        // Launched and not waited for: with the request left open, waiting for its end would block
        // the test. The model's deleting flag is polled instead.
        tk::launch(page, fixture.container.notifier(projectNotifierProvider).requestDeletion(QStringLiteral("p6")));
        EXPECT_TRUE(oz::test::waitUntil([this] { return page->model()->projectItem(QStringLiteral("p6"))->deleting; }));
        // The grid has its own view, so a test in grid mode moves the pointer itself.
        if (page->viewMode() == ProjectsViewMode::list)
            QTest::mouseMove(rows()->viewport(), rows()->visualRect(indexOf(QStringLiteral("p2"))).center());
    }

    // Every picture in both looks, switched while shown.
    template<typename Shoot>
    static void inBothLooks(Shoot shoot)
    {
        shoot(QStringLiteral("light"));
        // The scope object lives until the function returns, so the dark look covers the second
        // shot alone.
        const PlatformLookScope dark(true);
        // Lets the widgets take up the changed look before they are drawn.
        QCoreApplication::processEvents();
        shoot(QStringLiteral("dark"));
    }
};

TEST_F(ProjectsSnapshotTest, TheTableAtTwoWidths)
{
    for (int width : {1280, 800}) {
        openShowcase(width);
        inBothLooks([&](const QString &look) {
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("projects/table_%1_%2").arg(width).arg(look)).isEmpty());
        });
        // Takes the page off the navigator so that the next width starts with a new one; open()
        // then replaces the page pointer.
        fixture.navigator->pop();
    }
}

TEST_F(ProjectsSnapshotTest, TheGrid)
{
    // Set before the page is created, so it starts as a grid and openShowcase leaves out the hover
    // over the table.
    fixture.transport.host.preferences()["ozmira.projects.view_mode"] = "grid";
    openShowcase(1280);
    // The grid pointer can still be null at first, hence the check before isVisible().
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->grid() && page->grid()->isVisible(); }));
    QTest::mouseMove(page->grid()->viewport(), page->grid()->cardRect(indexOf(QStringLiteral("p2"))).center());
    inBothLooks([&](const QString &look) { EXPECT_FALSE(snapshot(&fixture.window, "projects/grid_1280_" + look).isEmpty()); });
}

TEST_F(ProjectsSnapshotTest, TheRowMenu)
{
    openShowcase(1280);
    inBothLooks([&](const QString &look) {
        // Inside the lambda because the menu is closed after each shot and has to be opened anew
        // in the other look.
        QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {}, rows()->moreButtonRect(indexOf(QStringLiteral("p3"))).center());
        ChoiceMenu *menu = page->openMenu();
        ASSERT_TRUE(menu);
        // The button is at the window's right edge: the menu moves left to stay in the window.
        EXPECT_TRUE(QRect(fixture.window.mapToGlobal(QPoint(0, 0)), fixture.window.size()).contains(menu->geometry()));
        // The menu lies in a window of its own, so grabbing the main window leaves it out. It is
        // painted on top at its place, translated from screen to window coordinates.
        QPixmap composed = fixture.window.grab();
        // The painter is a temporary that ends with this statement, so the pixmap is free again
        // before the label takes it.
        QPainter(&composed).drawPixmap(fixture.window.mapFromGlobal(menu->pos()), menu->grab());
        menu->close();
        QLabel shown;
        shown.setPixmap(composed);
        // The pixmap counts device pixels and the label logical ones: at a ratio of 2, a pixmap
        // 2560 wide needs a label 1280 wide.
        shown.resize(composed.size() / composed.devicePixelRatio());
        EXPECT_FALSE(snapshot(&shown, "projects/row_menu_" + look).isEmpty());
    });
}

TEST_F(ProjectsSnapshotTest, AnEmptyState)
{
    fixture.window.resize(1280, 720);
    open(showcase());
    // The six projects are still there, so the empty state comes from the search text and not from
    // an empty list.
    QTest::keyClicks(page->toolbar()->searchField(), "nothing like it");
    ASSERT_TRUE(oz::test::isShown(page, "projectsEmptyState"));
    inBothLooks([&](const QString &look) { EXPECT_FALSE(snapshot(&fixture.window, "projects/empty_filtered_" + look).isEmpty()); });
}

TEST_F(ProjectsSnapshotTest, BothDialogs)
{
    fixture.window.resize(1280, 720);
    open(showcase());
    // Emitted by hand in place of a server message, so the dialog has companies to offer. It must
    // follow open() no more closely than the events below allow: they deliver the list before the
    // first shot.
    emit companies->companyList({makeCompany({"c1", "Harbour Market"}), makeCompany({"c2", "Northline Logistics"}),
                                 makeCompany({"c5", "Zenith Foods"}), makeCompany({"c8", "Paper Supply", "supplier"})});
    QCoreApplication::processEvents();
    inBothLooks([&](const QString &look) {
        (void)showProjectClientsDialog(page, fixture.container.ref(), makeProject(showcase().front()));
        // A failed ASSERT leaves just this lambda, so the other look is still tried.
        ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->findChild<ProjectClientsDialog *>() != nullptr; }));
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&fixture.window, "projects/clients_dialog_" + look).isEmpty());
        // Closed before the delete dialog opens, so the two are not stacked in one picture.
        fixture.navigator->pop();
        (void)DeleteProjectDialog::show(page, fixture.container.ref(), makeProject(showcase().at(2)));
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&fixture.window, "projects/delete_dialog_" + look).isEmpty());
        fixture.navigator->pop();
        QCoreApplication::processEvents();
    });
}

TEST_F(ProjectsSnapshotTest, TheNewProjectDialog)
{
    open(showcase());
    emit companies->companyList({makeCompany({"c1", "Harbour Market"}), makeCompany({"c2", "Northline Logistics"}),
                                 makeCompany({"c5", "Acme"})});
    for (const int width : {1280, 390}) {
        // The narrow window is also taller, 390 by 844, as on a phone held upright.
        fixture.window.resize(width, width > 700 ? 720 : 844);
        inBothLooks([&](const QString &look) {
            (void)showProjectModal(page, fixture.container.ref());
            ProjectModal *modal = nullptr;
            // The modal can be found before its customer picker exists, so both are waited for.
            ASSERT_TRUE(oz::test::waitUntil([&] { return (modal = fixture.navigator->findChild<ProjectModal *>()) && modal->customerPicker(); }));
            QCoreApplication::processEvents();
            // The wide pictures carry no size in their name: "new_project_light" beside
            // "new_project_390_light".
            const QString size = width > 700 ? QString() : QStringLiteral("_390");
            EXPECT_FALSE(snapshot(&fixture.window, "projects/new_project" + size + "_" + look).isEmpty());
            if (width > 700) {
                QTest::keyClicks(modal->nameInput(), "Spring windows 2026");
                modal->customerPicker()->setFocus();
                QTest::keyClicks(modal->customerPicker(), "Acme");
                // Typing "Acme" and taking the first entry turns the listed company into a chip.
                // "Acme Ltd" is typed afterwards and is not in the list, which brings up the
                // create entry.
                modal->customerPicker()->chooseEntry(0);
                // The create entry's list opens for the focused picker.
                modal->window()->activateWindow();
                modal->customerPicker()->setFocus();
                QTest::keyClicks(modal->customerPicker(), "Acme Ltd");
                QCoreApplication::processEvents();
                EXPECT_FALSE(snapshot(&fixture.window, "projects/new_project_chip_" + look).isEmpty());
            }
            fixture.navigator->pop();
            // Without this wait the next round's findChild could return the modal that is still
            // closing.
            ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->findChild<ProjectModal *>(); }));
        });
    }
}

TEST_F(ProjectsSnapshotTest, TheDetailsPage)
{
    fixture.window.resize(1280, 720);
    server().route("GET", QStringLiteral("/tasks"),
                   ScriptedReply::json(200, bodyOf(tk::Json::array({taskJson(11, "designing", "p1"), taskJson(12, "designing", "p1"),
                                                                    taskJson(13, "printing", "p1")}))));
    // The tasks are loaded before the page opens, because it counts design tasks among the ones
    // held in the session.
    waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    ProjectSpec spec = showcase().front();
    // Ties the project to the three loaded tasks by their ids.
    spec.tasks = {11, 12, 13};
    fixture.container.notifier(projectNotifierProvider).loadProjectToMemory(*makeProject(spec));
    (void)fixture.navigator->pushNamed(routes::kDesktopDesignProjectDetails, ProjectArgs{QStringLiteral("p1")});
    auto *page = dynamic_cast<ProjectDetailsScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(page);
    // The body fades in, and a picture taken earlier would show it half transparent.
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->body()->opacity() == 1.0; }));
    EXPECT_EQ(page->designTasks().size(), 2u) << "the printing task is past design";
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(fixture.window));
    EXPECT_EQ(page->nameLabel()->text(), QString::fromStdString(spec.name));
    // Found by object name, which holds the row's caption; the label's own text is the value
    // beside it.
    const auto *designTasks = page->findChild<QLabel *>(QStringLiteral("detail:Design Tasks"));
    ASSERT_NE(designTasks, nullptr);
    EXPECT_EQ(designTasks->text(), QStringLiteral("2"));
    inBothLooks([&](const QString &look) { EXPECT_FALSE(snapshot(&fixture.window, "projects/details_" + look).isEmpty()); });
}

TEST_F(ProjectsSnapshotTest, TheEmptyTaskBoard)
{
    // This page is pushed on its own, without the workspace or any projects, so it needs just a
    // name and a callback that does nothing.
    fixture.window.resize(1280, 720);
    (void)fixture.navigator->push(new ProjectEmptyState(QStringLiteral("Spring windows"), [] {}), QStringLiteral("/empty"));
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(fixture.window));
    inBothLooks([&](const QString &look) { EXPECT_FALSE(snapshot(&fixture.window, "projects/empty_board_" + look).isEmpty()); });
}

} // namespace
} // namespace oz::test
