/*
 * Drives a whole admin desktop shell inside a test window against a scripted server, and checks
 * what its parts show as the state changes. Tests typically script replies or preferences first,
 * since the shell starts loading when it opens, then call open() and act on the shell through its
 * methods or with simulated clicks and keys. They read the outcome from the shell's state, the
 * inputs handed to the sidebar and workspace, the toasts, the error reports and the requests the
 * server recorded. Work that finishes later is awaited with waitUntil, waitForTask, runUntilIdle
 * or waitForAnimationsToEnd before anything is checked. Counters of renders and built screens are
 * compared with a baseline taken just before the action, so they show what that action alone cost.
 */
#include "tests/app/screens/shell/admin_shell_fixture.h"

#include "accounting/src/ui/shell/accounting_module.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/setup/setup_screen.h"
#include "accounting/src/ui/shell/accounting_scan_inbox.h"
#include "components/role_button.h"
#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/desktop_materials_management_screen.h"
#include "screens/materials/materials_page_header.h"
#include "screens/shell/cross_fade_curtain.h"
#include "screens/shell/sidebar/admin_sidebar.h"
#include "components/toast/toast_manager.h"
#include "screens/shell/sidebar/sidebar_row.h"
#include "screens/tasks/task_list_view.h"
#include "screens/tasks/task_table.h"
#include "screens/tasks/task_table_model.h"
#include "tests/app/screens/testing/onboarding_flow.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <QTest>

namespace oz::test {
namespace {

TEST_F(AdminShellTest, HomeOpensTheShellForAdministratorsAndDesignersAndLoadsTheSharedLists)
{
    for (const char *role : {"admin", "design"}) {
        SCOPED_TRACE(role);
        signIn(role);
        // open(false) hands the shell back while its lists are still loading, which is what lets
        // the placeholders be seen. The checks up to the first wait must therefore run before
        // anything turns the event loop.
        AdminDesktopDashboardScreen *shell = open(false);
        ASSERT_TRUE(shell);
        EXPECT_TRUE(shell->state().loading);
        EXPECT_TRUE(qobject_cast<OverviewSkeleton *>(shell->workspace()->currentScreen())) << "the overview's placeholder first";
        EXPECT_TRUE(shell->sidebar()->findChild<QWidget *>(QStringLiteral("sidebarProjectsSkeleton")));
        ASSERT_TRUE(oz::test::waitUntil([shell] { return !shell->state().loading; }, 5000));
        // The end of loading and the sidebar's new inputs are awaited separately, so the test
        // doesn't depend on both landing in the same turn of the event loop.
        EXPECT_TRUE(oz::test::waitUntil([shell] { return shell->sidebar()->inputs().projects.size() == 2; })) << "the projects reach the sidebar";
        EXPECT_FALSE(shell->sidebar()->findChild<QWidget *>(QStringLiteral("sidebarProjectsSkeleton")));
        EXPECT_TRUE(oz::test::waitUntil([shell] { return titleOf(shell->workspace()->currentScreen()) == "Overview"; }));
        EXPECT_GE(requestsTo(QStringLiteral("/organizations/members")), 1);
    }
}

TEST_F(AdminShellTest, FailedLoadsAreReportedAndTheShellStillOpens)
{
    // The failing reply has to be in place before open(), because opening is what requests the
    // projects.
    projectsReply = ScriptedReply::json(500, "{}");
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    EXPECT_TRUE(oz::test::waitUntil([this] { return reports().contains("Failed to load projects"); }, 5000)) << reports().join(", ").toStdString();
    // A failed list still ends the loading state. If it didn't, the overview's placeholder would
    // stay up for good.
    EXPECT_FALSE(shell->state().loading) << "the overview replaces its placeholder";
    EXPECT_TRUE(shell->sidebar()->inputs().projects.empty());
}

TEST_F(AdminShellTest, ThePhoneLayoutTakesOverAt700PointsWithoutLosingTheSelection)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    // Choosing a project from the overview also switches to the list, which is why the loop
    // expects AdminView::list at each width.
    shell->onProjectSelected(QStringLiteral("p1"));
    shell->selectTask(2, QStringLiteral("p1"));
    // 700 belongs to the phone layout and 701 to the desktop, so the first three widths cross the
    // boundary in both directions. Each step flips the layout, and the project, task and view must
    // come through all four changes.
    for (const int width : {700, 701, 700, 1280}) {
        SCOPED_TRACE(width);
        resizeWindow(width);
        const bool phone = width <= 700;
        EXPECT_EQ(shell->isPhoneLayout(), phone);
        EXPECT_EQ(shell->phoneLayout()->isVisible(), phone);
        EXPECT_EQ(shell->desktopLayout()->isVisible(), !phone);
        EXPECT_EQ(shell->state().selectedProjectId, "p1");
        EXPECT_EQ(shell->state().selectedTaskId, 2);
        EXPECT_EQ(shell->state().currentView, AdminView::list);
    }
    // The last width is 1280, so this looks at the desktop side panel after two spells in the
    // phone layout: it must still hold its task view, not just the id in the state.
    EXPECT_TRUE(shell->sidePanel()->taskView()) << "the task panel is still there";
}

TEST_F(AdminShellTest, AtDesktopWidthThePhoneLayoutIsNeverBuilt)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    // phoneLayout() is null until a narrow width has asked for it, so code that uses it at desktop
    // width has to check first.
    EXPECT_FALSE(shell->phoneLayout());
    // A phone layout built in secret would bring an overview page of its own; finding a single one
    // under the shell rules that out.
    EXPECT_EQ(shell->findChildren<OverviewPage *>().size(), 1) << "the workspace's overview only";
    resizeWindow(390, 844);
    ASSERT_TRUE(shell->phoneLayout()) << "built when the width asks for it";
    EXPECT_TRUE(shell->phoneLayout()->isVisible());
}

TEST_F(AdminShellTest, EscapeClosesTheTaskOnlyAndPassesOnWhenThereIsNone)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    KeyWitness witness;
    // The filter sits on the window while the key is sent to the desktop layout inside it, so the
    // witness counts an Escape only when the layout lets it travel up.
    fixture.window.installEventFilter(&witness);
    QTest::keyClick(shell->desktopLayout(), Qt::Key_Escape);
    EXPECT_EQ(witness.escapes, 1) << "nothing to close: the key goes on";

    shell->selectTask(2, QStringLiteral("p1"));
    // With a task and the creation panel both open, one Escape must pick the task. The witness's
    // count staying at 1 shows that the key was used up on the way.
    shell->showCreatePanel();
    QTest::keyClick(shell->desktopLayout(), Qt::Key_Escape);
    EXPECT_EQ(witness.escapes, 1) << "consumed";
    EXPECT_FALSE(shell->state().selectedTaskId);
    EXPECT_TRUE(shell->state().createPanelShown);
    EXPECT_TRUE(isShown(shell->sidePanel(), "create_task_panel")) << "the creation panel stays";
    // The witness is a local of this test, so it is taken off the window before it goes out of
    // scope.
    fixture.window.removeEventFilter(&witness);
}

TEST_F(AdminShellTest, PinsAreRestoredToggledAndStoredWithTheirToasts)
{
    // Pins are read from the preferences while the shell opens, so the stored value has to be
    // there beforehand.
    fixture.transport.host.preferences()["pinned_project_ids"] = tk::Json::array({"p1"});
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().pinnedProjectIds == QStringList{"p1"}; }));
    EXPECT_EQ(shell->sidebar()->inputs().pinnedProjectIds, QStringList{"p1"});

    struct Step {
        const char *project;
        int width;
        const char *toast;
        QStringList pins;
    };
    // The pins carry over from step to step, starting at p1. Pinning p2 appends it and gives p1,
    // p2; toggling p1 removes it and leaves p2; pinning p1 again at phone width puts it at the
    // end, giving p2, p1; the last toggle leaves p2. The toast names the sidebar only at the
    // desktop width.
    for (const Step &step : {Step{"p2", 1280, "Project pinned to sidebar", {"p1", "p2"}}, Step{"p1", 1280, "Project removed from pins", {"p2"}},
                             Step{"p1", 700, "Project pinned", {"p2", "p1"}}, Step{"p1", 700, "Project removed from pins", {"p2"}}}) {
        SCOPED_TRACE(step.toast);
        resizeWindow(step.width);
        shell->togglePinProject(QString::fromLatin1(step.project));
        // Toggling finishes later than the call, so the new pins are awaited before the toast and
        // the stored copy are read.
        ASSERT_TRUE(oz::test::waitUntil([&] { return shell->state().pinnedProjectIds == step.pins; }));
        EXPECT_EQ(ScreenFlowFixture::toast(), step.toast);
        tk::Json stored = tk::Json::array();
        for (const QString &id : step.pins)
            stored.push_back(id.toStdString());
        // The store must hold the same ids in the same order as the state, since the order of
        // pinning is part of what is restored.
        EXPECT_EQ(fixture.transport.host.preferences()["pinned_project_ids"], stored);
    }

    // A store that refuses: the pins stay and the user is told.
    tk::MethodChannel(QStringLiteral("ozmira/preferences")).setMethodCallHandler([](const tk::MethodCall &, tk::MethodResult) {
        throw tk::PlatformException(QStringLiteral("storageFailed"), QStringLiteral("disk full"));
    });
    shell->togglePinProject(QStringLiteral("p1"));
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Error saving pin configurations"; }));
    // p1 isn't pinned at this point, so a toggle kept in spite of the failed write would show p2,
    // p1. Waiting for the error toast first makes sure the attempt is over.
    EXPECT_EQ(shell->state().pinnedProjectIds, QStringList{"p2"});
    EXPECT_TRUE(oz::test::waitUntil([this] { return reports().contains("Failed to update pinned projects state in shared preferences"); }));
}

TEST_F(AdminShellTest, UnreadablePinsLeaveThePinsEmptyWithoutAWord)
{
    // The handler is replaced before the shell opens, so the very first read of the pins fails.
    // Unlike a failed save, which the user caused and hears about, this one must raise no toast.
    tk::MethodChannel(QStringLiteral("ozmira/preferences")).setMethodCallHandler([](const tk::MethodCall &, tk::MethodResult) {
        throw tk::PlatformException(QStringLiteral("storageFailed"), QStringLiteral("unreadable"));
    });
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    EXPECT_TRUE(shell->state().pinnedProjectIds.isEmpty());
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());
}

TEST_F(AdminShellTest, AHeldTaskShowsAtOnceAndAnotherAfterItsFetch)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    // Loading the first page of pending tasks puts task 2 in the cache, which is the condition for
    // showing it without a fetch.
    waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).loadPage(0, TaskStatus::pending));
    // The count is taken before the selection because only a request made by selecting the task
    // would matter here.
    const int before = requestsTo(QStringLiteral("/tasks/2"));
    shell->selectTask(2, QStringLiteral("p1"));
    ASSERT_TRUE(shell->sidePanel()->taskView());
    EXPECT_FALSE(shell->sidePanel()->taskView()->isWaiting()) << "the cache's copy, at once";
    EXPECT_EQ(requestsTo(QStringLiteral("/tasks/2")), before) << "no fetch for a held task";

    // Task 42 isn't among the tasks loaded above, so it has to be fetched. The 100 ms delay keeps
    // the reply away long enough for the placeholder to be seen.
    server().route("GET", QStringLiteral("/tasks/42"),
                   ScriptedReply{.status = 200, .body = bodyOf(taskJson(42, "printing")), .delay = std::chrono::milliseconds(100)});
    shell->selectTask(42, QStringLiteral("p1"));
    // The view is asked for again after the second selection instead of reusing an earlier
    // pointer. From here on this same view must turn from the placeholder into the task.
    SelectedTaskView *view = shell->sidePanel()->taskView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isWaiting()) << "the placeholder until fetched";
    EXPECT_TRUE(view->findChild<QWidget *>(QStringLiteral("detailPanelSkeleton")));
    ASSERT_TRUE(oz::test::waitUntil([view] { return !view->isWaiting(); }, 5000));
    EXPECT_EQ(view->task()->id(), 42);
    EXPECT_EQ(view->task()->status(), TaskStatus::printing);
}

TEST_F(AdminShellTest, ViewsOpenTheirScreensAndTheProjectWaitsForTheList)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    struct Case {
        AdminView view;
        const char *title;
    };
    for (const Case &row : {Case{AdminView::inbox, "Inbox"}, Case{AdminView::projects, "Projects"}, Case{AdminView::printers, "Printers"},
                            Case{AdminView::inventory, "Materials"}, Case{AdminView::reports, "Reports"},
                            Case{AdminView::employees, "Employees"}, Case{AdminView::receptionist, "Attendance"},
                            Case{AdminView::team, "Team"}, Case{AdminView::clients, "Clients"}, Case{AdminView::settings, "Settings"}}) {
        SCOPED_TRACE(row.title);
        // A task is opened before each view change so that there is a panel to close; without it
        // the isOpen() check would pass whatever the view change did.
        shell->selectTask(2, std::nullopt);
        shell->onViewChanged(row.view);
        EXPECT_EQ(titleOf(shell->workspace()->currentScreen()), row.title);
        EXPECT_FALSE(shell->sidePanel()->isOpen()) << "a view change closes the panel";
        EXPECT_EQ(shell->topBar()->currentView(), row.view);
    }
    shell->onViewChanged(AdminView::printers);
    // From the overview a chosen project opens the list, but from the printers the view must stay.
    // The project is kept in the shell's state and reaches the workspace's inputs only once the
    // list is the current view.
    shell->onProjectSelected(QStringLiteral("p2"));
    EXPECT_EQ(shell->state().currentView, AdminView::printers) << "the selection waits for the list";
    EXPECT_FALSE(shell->workspace()->inputs().selectedProjectId) << "the printers get no project";
    shell->onViewChanged(AdminView::list);
    EXPECT_EQ(shell->workspace()->inputs().selectedProjectId, "p2");
}

// The sidebar's "Projects" and "Active Tasks" from the overview: one change of the shell's
// state, one screen built at most (none where the view's screen is kept), none for a state the
// same click replaces.
TEST_F(AdminShellTest, ASidebarRowShowingAllProjectsBuildsOneScreen)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    // This starts the test with a task and a project selected and the task list already built, so
    // the rows below have a selection to clear and a kept screen to come back to.
    shell->selectTask(2, QStringLiteral("p2"));
    shell->onProjectSelected(QStringLiteral("p2"));
    struct Case {
        const char *label;
        AdminView view;
        const char *screen;
        int built;
    };
    // The task list was built for the project chosen above, and is kept.
    for (const Case &row : {Case{"Projects", AdminView::projects, "oz::DesktopProjectsScreen", 1},
                            Case{"Active Tasks", AdminView::list, "oz::TaskListView", 0}}) {
        SCOPED_TRACE(row.label);
        // chooseView may take effect after the call returns, so the overview is awaited before the
        // baselines are read. Otherwise its own render would be charged to the click.
        shell->chooseView(AdminView::overview);
        ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().currentView == AdminView::overview; }));
        const int renders = shell->workspace()->renders();
        const int built = shell->workspace()->screensBuilt();
        ASSERT_TRUE(shell->sidebar()->item(QString::fromLatin1(row.label)));
        QTest::mouseClick(shell->sidebar()->item(QString::fromLatin1(row.label)), Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([shell, &row] { return shell->state().currentView == row.view; }));
        // A second render queued by the same click would come after the view has changed. Running
        // until idle brings it in before the counters are compared.
        EXPECT_TRUE(runUntilIdle());
        ASSERT_TRUE(shell->workspace()->currentScreen());
        EXPECT_STREQ(shell->workspace()->currentScreen()->metaObject()->className(), row.screen);
        EXPECT_FALSE(shell->state().selectedProjectId) << "all projects";
        // The click changes both the view and the selected project, yet the workspace may render
        // only once. Two separate state changes would give renders + 2.
        EXPECT_EQ(shell->workspace()->renders(), renders + 1);
        EXPECT_EQ(shell->workspace()->screensBuilt(), built + row.built);
    }
}

// A view change fades between pictures of the two pages, drawn over the incoming page: no page
// is rendered through an opacity effect, and once the fade is over only the new page is left.
// The incoming page is the task list kept from a visit before, its rows in: a page built anew
// may still be drawing its data after the curtain took its one picture of it.
TEST_F(AdminShellTest, AViewChangeFadesBetweenPicturesOfTheTwoPages)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    WorkspaceSwitcher *workspace = shell->workspace();
    shell->onViewChanged(AdminView::list);
    // A QPointer turns null when its widget is deleted, so the later comparisons can't pass on a
    // dangling address if the list wasn't kept.
    const QPointer<TaskListView> list = qobject_cast<TaskListView *>(workspace->currentScreen());
    ASSERT_TRUE(list);
    ASSERT_TRUE(oz::test::waitUntil([&list] {
        return list->shownBody() == TaskListView::Body::table &&
               list->findChild<TaskTable *>()->model()->rowCount() > 0;
    }, 5000));
    shell->onViewChanged(AdminView::overview);
    // The fade to the overview has to finish first, or its curtain could be the one found below
    // instead of that of the fade under test.
    ASSERT_TRUE(waitForAnimationsToEnd(*shell));
    ASSERT_TRUE(runUntilIdle());
    // The overview is held by a QPointer because it is expected to be deleted with the fade, and
    // the null pointer is how the test sees that.
    const QPointer<QWidget> leaving = workspace->currentScreen();
    shell->onViewChanged(AdminView::list);
    QWidget *incoming = workspace->currentScreen();
    ASSERT_EQ(incoming, list.data()) << "the kept list";
    ASSERT_NE(incoming, leaving.data());

    const QPointer<CrossFadeCurtain> curtain = workspace->findChild<CrossFadeCurtain *>();
    ASSERT_TRUE(curtain);
    EXPECT_TRUE(curtain->isVisibleTo(workspace));
    EXPECT_EQ(curtain->geometry(), workspace->rect());
    EXPECT_TRUE(curtain->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the pointer reaches the new page";
    EXPECT_TRUE(incoming->isVisibleTo(workspace));
    EXPECT_EQ(incoming->geometry(), workspace->rect());
    for (const QWidget *child : workspace->findChildren<QWidget *>())
        EXPECT_FALSE(child->graphicsEffect()) << child->metaObject()->className();
    // Faded in all the way, the curtain shows the new page as the page itself paints.
    ASSERT_TRUE(oz::test::waitUntil([&curtain] { return curtain && curtain->hasIncoming(); }));
    // Setting the progress by hand puts the curtain at the end of its fade, so the comparison
    // doesn't depend on how far the animation has come.
    curtain->setProgress(1.0);
    // Converting both grabs to RGB32 leaves the alpha channel out, so only the colours are
    // compared.
    const auto pixels = [](QWidget *widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(pixels(curtain), pixels(incoming));

    ASSERT_TRUE(waitForAnimationsToEnd(*shell));
    EXPECT_FALSE(curtain) << "gone with the fade";
    EXPECT_FALSE(leaving) << "the page left goes with it";
    EXPECT_EQ(workspace->currentScreen(), incoming);
    EXPECT_TRUE(incoming->isVisibleTo(workspace));
}

// A fade whose first frame comes while the workspace is out of sight, with a resize of it
// still to deliver (a phone-width window hides the desktop workspace): the incoming page's
// picture, taken there, lays out the whole window, which delivers that resize; the fade still
// ends with the new page alone.
TEST_F(AdminShellTest, AFadeOutOfSightWithAResizeStillToDeliverEndsWithTheNewPage)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    ASSERT_TRUE(waitForAnimationsToEnd(*shell));
    WorkspaceSwitcher *workspace = shell->workspace();
    QWidget *holder = workspace->parentWidget();
    ASSERT_TRUE(holder);
    shell->onViewChanged(AdminView::printers);
    const QPointer<CrossFadeCurtain> curtain = workspace->findChild<CrossFadeCurtain *>();
    ASSERT_TRUE(curtain);
    // The case depends on this: the incoming picture must still be untaken when the workspace is
    // hidden, so that it's taken out of sight.
    ASSERT_FALSE(curtain->hasIncoming()) << "no frame yet";
    // Hiding has to come before the resize. Qt holds back the resize event of a hidden widget and
    // marks it with WA_PendingResizeEvent; a visible workspace would get the event at once. Taking
    // off 40 pixels makes sure the size really changes.
    holder->hide();
    workspace->resize(workspace->width() - 40, workspace->height());
    ASSERT_TRUE(workspace->testAttribute(Qt::WA_PendingResizeEvent)) << "out of sight, the resize waits";

    ASSERT_TRUE(waitForAnimationsToEnd(*shell));
    EXPECT_FALSE(curtain);
    ASSERT_TRUE(workspace->currentScreen());
    EXPECT_STREQ(workspace->currentScreen()->metaObject()->className(), "oz::DesktopPrinterManagementScreen");
    holder->show();
    ASSERT_TRUE(runUntilIdle());
    // Once shown again, the page must fill the workspace, so a resize delivered in the middle of
    // the fade must not leave it at an outdated size.
    EXPECT_EQ(workspace->currentScreen()->geometry(), workspace->rect());
}

// The task list is built once: left for another view it is kept out of sight, announcing
// nothing, and back on it shows what changed meanwhile. The views that load afresh on each
// visit are built anew.
TEST_F(AdminShellTest, TheTaskListIsBuiltOnceAndShowsWhatChangedWhileAwayOnItsReturn)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    WorkspaceSwitcher *workspace = shell->workspace();
    shell->onViewChanged(AdminView::list);
    const QPointer<TaskListView> list = qobject_cast<TaskListView *>(workspace->currentScreen());
    ASSERT_TRUE(list);
    const auto rows = [&list] { return list->findChild<TaskTable *>()->model()->rowCount(); };
    // The row count is a baseline for the return to the list, so it is read only after the table
    // has rows and the event loop has gone quiet.
    ASSERT_TRUE(oz::test::waitUntil([&] { return list->shownBody() == TaskListView::Body::table && rows() > 0; }, 3000));
    ASSERT_TRUE(runUntilIdle());
    const int rowsBefore = rows();
    // Read while the list is on screen, so the list's own building is already counted and only
    // later screens add to it.
    const int built = workspace->screensBuilt();

    shell->onViewChanged(AdminView::printers);
    ASSERT_TRUE(waitForAnimationsToEnd(*shell));
    ASSERT_TRUE(list) << "kept";
    EXPECT_TRUE(list->isHidden());
    std::vector<QString> toasts;
    // The watcher is the connection's context object. Being declared after toasts, it is destroyed
    // first, which cuts the connection before the vector the lambda writes to is gone.
    QObject watcher;
    QObject::connect(&ToastManager::instance(), &ToastManager::currentChanged, &watcher, [&toasts] {
        // The signal can also come when no toast is left, so only a current toast is recorded.
        if (const std::optional<ToastData> &shown = ToastManager::instance().current())
            toasts.push_back(shown->message);
    });
    // Plays a live status change as the feed would deliver it, then runs until idle so that any
    // toast it causes is recorded before the caller looks.
    const auto moved = [this](int taskId) {
        TaskChangeEvent event;
        event.type = TaskChangeType::statusChanged;
        event.taskId = taskId;
        event.task = Task::fromJson(taskJson(taskId, "printing"));
        emit feed->taskChanges(event);
        EXPECT_TRUE(runUntilIdle());
    };
    moved(1);
    EXPECT_TRUE(toasts.empty()) << "no word from the list out of sight";
    // The new counts are fetched while the list is hidden. The list isn't told about them
    // directly; it must show one more row than rowsBefore when it comes back.
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":3}})");
    waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).fetchMetadataCounts());

    shell->onViewChanged(AdminView::list);
    EXPECT_EQ(workspace->currentScreen(), list.data());
    EXPECT_TRUE(list->isVisibleTo(workspace));
    EXPECT_TRUE(oz::test::waitUntil([&] { return rows() == rowsBefore + 1; }, 3000)) << "the task counted while away";
    ASSERT_TRUE(waitForAnimationsToEnd(*shell));
    EXPECT_EQ(workspace->screensBuilt(), built + 1) << "the printers only";
    // The same kind of event as before, now with the list on screen, must give exactly one toast.
    // This proves that the earlier silence came from the list being hidden and not from the event
    // being ignored.
    moved(2);
    EXPECT_EQ(toasts.size(), 1u) << "the list shown announces again";
    shell->onViewChanged(AdminView::printers);
    EXPECT_EQ(workspace->screensBuilt(), built + 2) << "the printers load afresh";
}

TEST_F(AdminShellTest, TheMaterialsReportsButtonOpensTheReportsViewAndClosesTheTaskPanel)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    shell->onViewChanged(AdminView::inventory);
    auto *materials = qobject_cast<DesktopMaterialsManagementScreen *>(shell->workspace()->currentScreen());
    ASSERT_TRUE(materials);
    // The task is selected after the view change, since changing the view would close its panel
    // again. The button then has an open panel to close.
    shell->selectTask(2, std::nullopt);
    ASSERT_TRUE(shell->sidePanel()->isOpen());
    materials->header()->reportsButton()->click();
    EXPECT_EQ(shell->state().currentView, AdminView::reports);
    EXPECT_FALSE(shell->sidePanel()->isOpen());
    EXPECT_EQ(titleOf(shell->workspace()->currentScreen()), "Reports");
}

TEST_F(AdminShellTest, TheAccountingSessionIsAnAdministratorsWithATokenAndAnOrganization)
{
    struct Case {
        const char *name;
        const char *role;
        std::optional<QString> organizationId;
        bool token;
        bool session;
    };
    // The first row meets the three conditions: an administrator's role, a token and an
    // organization. The second shows that the role is compared without regard to case, and each of
    // the last three takes away one condition, which is enough to get no session.
    for (const Case &row : {Case{"admin", "admin", QStringLiteral("org1"), true, true},
                            Case{"Admin in another case", "ADMIN", QStringLiteral("org1"), true, true},
                            Case{"design", "design", QStringLiteral("org1"), true, false},
                            Case{"no token", "admin", QStringLiteral("org1"), false, false},
                            Case{"no organization", "admin", std::nullopt, true, false}}) {
        SCOPED_TRACE(row.name);
        signIn(row.role, row.organizationId);
        setStoredToken(row.token);
        const auto session = waitForTask(accountingSessionFor(fixture.container.ref()));
        ASSERT_EQ(session.has_value(), row.session);
        // Rows without a session have nothing more to compare; the assertion above has already
        // checked that its absence was expected.
        if (!session)
            continue;
        EXPECT_EQ(*session, (accounting::AccountingSession{.organizationId = "org1",
                                                           .organizationName = "",
                                                           .userName = "Ada Lovelace",
                                                           .isAdmin = true,
                                                           .baseUrl = fixture.transport.baseUrl(),
                                                           .token = "token-1"}))
            << "no organization loaded yet: an empty name";
    }
}

TEST_F(AdminShellTest, AccountsRightAfterSignInOffersTheOrganizationsNameAndCreatesTheBooksUnderItTrimmed)
{
    // The name has two spaces in front and one behind. The legal name field shows them untouched,
    // and only the value sent to create the books is trimmed.
    server().route("GET", QStringLiteral("/organizations/current"),
                   ScriptedReply::json(200, organizationJson(QStringLiteral("org1"), QStringLiteral("  Acme Print Works "))));
    // With setupComplete false the accounting module leads to its setup screen, which is the
    // screen this test needs.
    server().route("POST", QStringLiteral("/accounting/rpc/settings.load"),
                   ScriptedReply::json(200, R"({"result":{"setupComplete":false,"companyName":"","regimeId":"ae","currencyCode":"AED",)"
                                            R"("currencyDecimals":2,"fiscalYearStartMonth":1}})"));
    server().route("POST", QStringLiteral("/accounting/rpc/settings.completeSetup"), ScriptedReply::json(200, R"({"result":null})"));
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    waitForTask(openAccountingModule(shell, fixture.container.ref()));
    accounting::SetupScreen *setup = nullptr;
    // The lambda stores the screen it finds in setup and tests it in one go, so setup is set once
    // the wait succeeds.
    ASSERT_TRUE(oz::test::waitUntil([&] { return (setup = fixture.navigator->findChild<accounting::SetupScreen *>()) != nullptr; }, 5000));
    auto *legalName = setup->findChild<accounting::AcTextField *>(QStringLiteral("setupLegalName"));
    ASSERT_TRUE(legalName);
    EXPECT_EQ(legalName->text(), "  Acme Print Works ");
    auto *create = setup->findChild<RoleButton *>(QStringLiteral("setupCreate"));
    ASSERT_TRUE(create);
    QTest::mouseClick(create, Qt::LeftButton, {}, create->rect().center());
    // Returns the body of the first recorded setup request, or a null JSON value while none has
    // been sent. The wait below uses that null to tell whether the click has reached the server.
    const auto sentSetup = [this] {
        for (const RecordedRequest &request : server().requests())
            if (request.path.endsWith(QStringLiteral("settings.completeSetup")))
                return tk::Json::parse(request.body.toStdString());
        return tk::Json();
    };
    ASSERT_TRUE(oz::test::waitUntil([&] { return !sentSetup().is_null(); }, 5000));
    EXPECT_EQ(sentSetup()["input"]["companyName"], "Acme Print Works");
}

TEST_F(AdminShellTest, TheDesktopListensForPhoneScansOnceItHasTheBooksSession)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    const auto *inbox = shell->findChild<accounting::AccountingScanInbox *>();
    ASSERT_TRUE(inbox);
    // The inbox exists as soon as the shell is open, but its listener depends on the accounting
    // session, which arrives later.
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->accountingSession().has_value(); }));
    EXPECT_TRUE(inbox->findChild<QWidget *>(QStringLiteral("acScanListener"))) << "the inbox's own books listen for relayed scans";
}

TEST_F(AdminShellTest, TheAccountingModuleOpensWithTheSessionAndTheShellKeepsIt)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->accountingSession().has_value(); }));
    // The routes of the bare shell are kept as a baseline for both halves: opening the module must
    // add exactly one route, and a designer's attempt must add none.
    const QStringList shellOnly = fixture.navigator->routeNames();
    waitForTask(openAccountingModule(shell, fixture.container.ref()));
    ASSERT_TRUE(fixture.waitForRoutes(shellOnly + QStringList{routes::kAccounting}));
    const auto *module = qobject_cast<accounting::AccountingModule *>(fixture.navigator->currentPage());
    ASSERT_TRUE(module);
    EXPECT_EQ(module->session(), *shell->accountingSession());
    EXPECT_EQ(module->session().token, "token-1");

    fixture.navigator->pop();
    signIn("design");
    waitForTask(openAccountingModule(shell, fixture.container.ref()));
    // Pending events get a turn before the routes are compared, so a page pushed late would still
    // be noticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.navigator->routeNames(), shellOnly) << "a designer opens nothing";
}

TEST_F(AdminShellTest, TenThousandCachedTasksAreNotRenderedAgainWhenProjectsSwitch)
{
    tk::Json tasks = tk::Json::array();
    // Odd ids go to p1 and even ids to p2, 5,000 each. Task 9999 is therefore one of p1's,
    // matching the project it is selected with below.
    for (int id = 1; id <= 10000; ++id)
        tasks.push_back(taskJson(id, "pending", id % 2 ? "p1" : "p2"));
    laneReply = ScriptedReply::json(200, bodyOf(tk::Json{{"tasks", tasks}}));
    TaskCacheNotifier &cache = fixture.container.notifier(taskCacheProvider(TaskFilter{}));
    // Serving and decoding 10,000 tasks takes seconds in the sanitizer build; this test is about
    // renders, not speed.
    waitForTask(cache.loadPage(0, TaskStatus::pending), std::chrono::seconds(60));
    // Confirms that the cache really holds a task from the far end of the range. If it didn't, the
    // selection below would start a fetch and the panel would wait.
    ASSERT_TRUE(fixture.container.read(taskCacheProvider(TaskFilter{})).getLocalTask(9999));

    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    // Takes the counters of the shell's parts at one moment, so a whole step can be compared in
    // one go, including the parts that should not have moved.
    const auto renders = [shell] {
        return Renders{shell->sidebar()->renders(), shell->topBar()->renders(), shell->workspace()->renders(),
                       shell->workspace()->screensBuilt(), shell->sidePanel()->renders()};
    };
    // Opening: the first render, the projects and the end of loading; the top bar and the
    // panel once.
    const Renders opened = renders();
    EXPECT_LE(opened.sidebar, 3);
    EXPECT_EQ(opened.topBar, 1);
    EXPECT_EQ(opened.screens, 2) << "the overview's placeholder, then the overview";
    EXPECT_EQ(opened.panel, 1);

    // A new state of the big cache reaches no part of the shell.
    waitForTask(cache.fetchMetadataCounts());
    QCoreApplication::processEvents();
    EXPECT_EQ(renders(), opened);

    shell->selectTask(9999, QStringLiteral("p1"));
    EXPECT_FALSE(shell->sidePanel()->taskView()->isWaiting()) << "held among the 10,000";
    const Renders selected = renders();
    // Selecting a task may cost one render of the side panel and nothing else.
    EXPECT_EQ(selected, (Renders{opened.sidebar, opened.topBar, opened.workspace, opened.screens, opened.panel + 1}));

    shell->onProjectSelected(QStringLiteral("p1"));
    const Renders listed = renders();
    EXPECT_EQ(listed, (Renders{selected.sidebar + 1, selected.topBar + 1, selected.workspace + 1, selected.screens + 1, selected.panel}))
        << "the overview gives way to the list";

    shell->onProjectSelected(QStringLiteral("p2"));
    // Compared with the step before, the top bar and the number of built screens stay as they
    // were: the list is already the view, so it takes the new project without being rebuilt.
    EXPECT_EQ(renders(), (Renders{listed.sidebar + 1, listed.topBar, listed.workspace + 1, listed.screens, listed.panel}))
        << "the list's project changes; no screen is built, the top bar and the task panel stay";
    shell->onProjectSelected(QStringLiteral("p2"));
    // The expected count is still listed.workspace + 1, the one render caused by the first choice
    // of p2.
    EXPECT_EQ(renders().workspace, listed.workspace + 1) << "the same project again changes nothing";
}

TEST_F(AdminShellTest, SnapshotsAtTwoSizesInBothThemes)
{
    struct Shot {
        const char *name;
        int width, height;
        bool dark;
    };
    for (const Shot &shot : {Shot{"admin_shell_1280x720_light", 1280, 720, false}, Shot{"admin_shell_1280x720_dark", 1280, 720, true},
                             Shot{"admin_shell_1920x1080_light", 1920, 1080, false}}) {
        SCOPED_TRACE(shot.name);
        setPlatformDark(shot.dark);
        resizeWindow(shot.width, shot.height);
        // A silent reply keeps the projects outstanding, so the shell stays in its loading state
        // while the first picture is taken. open(false) is needed for the same reason.
        projectsReply = ScriptedReply::silent();
        AdminDesktopDashboardScreen *shell = open(false);
        ASSERT_TRUE(shell);
        ASSERT_TRUE(waitForAnimationsToEnd(fixture.window)) << "the top bar's entrance";
        EXPECT_FALSE(shell->topBar()->graphicsEffect()) << "the top bar has faded in";
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("app_screens/%1_loading").arg(QString::fromLatin1(shot.name))).isEmpty());
        // This runs for one shot only, the light one at 1280. The look is set back to light
        // afterwards, so the task picture that follows is taken in the theme its name states.
        if (shot.width == 1280 && !shot.dark) {
            // The look switched while the shell is shown: the date chip keeps its fill.
            setPlatformDark(true);
            QLabel *date = shell->topBar()->findChild<QLabel *>(QStringLiteral("dateChip"));
            // The pixel is taken 4 from the left edge at half height, to read the chip's fill and
            // not its text. The theme is already dark here, so a fill left over from the light
            // look would not match.
            EXPECT_EQ(date->grab().toImage().pixelColor(4, date->height() / 2), ScreenTheme::current()(colours::kSurfaceMuted));
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("app_screens/admin_shell_1280x720_switched_to_dark")).isEmpty());
            setPlatformDark(false);
        }

        // The projects are answered from now on, and a second shell is opened to load them; the
        // first one was opened with the silent reply.
        projectsReply = ScriptedReply::json(200, bodyOf(tk::Json::array({projectJson("p1", "Shop front")})));
        shell = open();
        ASSERT_TRUE(shell);
        if (shot.width == 1920) // the task at hand here; the other shots keep the detail placeholder
            server().route("GET", QStringLiteral("/tasks/1"), ScriptedReply::json(200, bodyOf(taskJson(1, "printing"))));
        shell->onProjectSelected(QStringLiteral("p1"));
        shell->selectTask(1, QStringLiteral("p1"));
        // The panel takes time to reach its open width, so the picture waits for it and for the
        // fade. A snapshot taken earlier would catch the layout halfway and differ from run to
        // run.
        ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->sidePanel()->width() == TaskSidePanel::kOpenWidth; }));
        ASSERT_TRUE(waitForAnimationsToEnd(fixture.window)) << "the workspace's fade";
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("app_screens/%1_task").arg(QString::fromLatin1(shot.name))).isEmpty());
    }
}

} // namespace
} // namespace oz::test
