// The task detail panel where the shell shows it: the right-hand side panel of the desktop and
// the task page of the phone layout.
#include "tests/app/screens/shell/admin_shell_fixture.h"

#include "components/phone_kit/mobile_task_detail_page.h"
#include "components/skeletons/detail_panel_skeleton.h"
#include "screens/shell/admin_phone_layout.h"
#include "screens/task_panel/detail_panel.h"
#include "screens/task_panel/panel_header.h"
#include "screens/task_panel/panel_toolbar.h"
#include "components/form_kit/ghost_text_field.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QKeySequence>

namespace oz::test {
namespace {

// The window once the colours a switch of look set easing have arrived.
QString settledSnapshot(QWidget &window, const QString &name)
{
    (void)window.grab();
    // The window was painted once just before, with the picture thrown away, so an easing that
    // starts in a paint is already running when this wait begins. A wait that runs out fails the
    // test but still leaves a snapshot.
    EXPECT_TRUE(waitForAnimationsToEnd(window));
    return snapshot(&window, name);
}

TEST_F(AdminShellTest, TheSidePanelShowsTheHeldTaskInItsDetailPanelAndItsCloseClosesIt)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    // Puts task 2 into the cache before it is selected, which the check right after the selection
    // depends on.
    waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).loadPage(0, TaskStatus::pending));
    // There is no wait between this and the look at the panel, so a panel that appeared only after
    // a fetch would fail.
    shell->selectTask(2, QStringLiteral("p1"));
    SelectedTaskView *view = shell->sidePanel()->taskView();
    ASSERT_TRUE(view && view->panel()) << "the cache's copy, at once";
    DetailPanel *panel = view->panel();
    EXPECT_EQ(panel->task()->id(), 2);
    EXPECT_TRUE(panel->host().showActionBar);
    EXPECT_FALSE(panel->isCompact());
    EXPECT_EQ(panel->header()->nameField()->text(), QStringLiteral("Task 2"));
    // The snapshots wait for the full width; taken earlier, they could catch the panel half open.
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->sidePanel()->width() == TaskSidePanel::kOpenWidth; }, 2000));
    for (const bool dark : {false, true}) {
        // The scope object lives for one pass of the loop, so the snapshot has to be taken inside
        // it.
        const PlatformLookScope look(dark);
        EXPECT_FALSE(settledSnapshot(fixture.window, dark ? QStringLiteral("shell/task_panel_dark") : QStringLiteral("shell/task_panel_light")).isEmpty());
    }

    // The toolbar's way out goes by either of two names, so the click takes the one that is shown.
    QTest::mouseClick(firstShown(panel->toolbar(), {"panelBack", "panelClose"}), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([shell] { return !shell->state().selectedTaskId.has_value(); }, 2000));
}

// Width changes with a task open, then the Refresh key and Escape, as a user would press them:
// no key reaches a part the changes took down, and the shell keeps running.
TEST_F(AdminShellTest, TheRefreshKeyAndEscapeAfterWidthChangesWithATaskOpenReachNoDeletedPart)
{
    server().route("GET", QStringLiteral("/dashboard/overview"),
                   ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
    // Wide from the start, so that the task opens in the side panel and the first narrowing has
    // something to take down.
    resizeWindow(1280, 720);
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).loadPage(0, TaskStatus::pending));
    shell->selectTask(2, QStringLiteral("p1"));
    ASSERT_TRUE(shell->sidePanel()->taskView() && shell->sidePanel()->taskView()->panel());
    // The changes come one after another and the idle run follows the last, so the layouts are
    // switched back and forth before things settle.
    for (const int width : {600, 1280, 600, 1280})
        resizeWindow(width, 720);
    oz::test::runUntilIdle();
    fixture.window.activateWindow();
    // Qt reports no focus widget while none of its windows is active, and the keys below are sent
    // to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.window));
    // The bindings differ by platform and there may be several; the first is pressed. keyClick
    // takes key and modifiers apart, so Ctrl+R goes in as Key_R with ControlModifier.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Refresh);
    ASSERT_FALSE(keys.isEmpty());
    for (const int width : {600, 1280}) {
        resizeWindow(width, 720);
        oz::test::runUntilIdle();
        // Asked for again after each resize, because the widget that had focus may have gone with
        // its layout. With no focus at all, the window gets the key.
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : &fixture.window;
        QTest::keyClick(focused, keys.front()[0].key(), keys.front()[0].keyboardModifiers());
        oz::test::runUntilIdle();
    }
    // The last pass left the window at 1280, so Escape is pressed in the wide layout.
    QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : &fixture.window;
    QTest::keyClick(focused, Qt::Key_Escape);
    oz::test::runUntilIdle();
    EXPECT_EQ(fixture.navigator->currentPage(), shell) << "the shell keeps running";
}

TEST_F(AdminShellTest, APhoneTaskPageShowsTheCompactSkeletonUntilItsTaskLoads)
{
    // The 150 ms delay holds the answer back, so that the page can be seen with its skeleton; an
    // immediate answer could replace it before the checks.
    server().route("GET", QStringLiteral("/tasks/42"),
                   ScriptedReply{.status = 200, .body = bodyOf(taskJson(42, "printing")), .delay = std::chrono::milliseconds(150)});
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    // The shell opens first and is narrowed afterwards; the phone layout is used once the window
    // has a phone's size.
    resizeWindow(390, 844);
    shell->phoneLayout()->openTask(42, QStringLiteral("p1"));
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->findChild<MobileTaskDetailPage *>() != nullptr; }, 2000));
    auto *page = fixture.navigator->findChild<MobileTaskDetailPage *>();
    EXPECT_TRUE(page->showsPlaceholder());
    const auto *skeleton = page->findChild<DetailPanelSkeleton *>();
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(skeleton->isCompact());
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/task_page_skeleton_light")).isEmpty());

    // From here the delayed answer has arrived, and the same page must have swapped its skeleton
    // for the real panel.
    ASSERT_TRUE(oz::test::waitUntil([page] { return !page->showsPlaceholder(); }, 5000));
    auto *panel = qobject_cast<DetailPanel *>(page->panel());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isCompact());
    EXPECT_EQ(panel->task()->id(), 42);
    for (const bool dark : {false, true}) {
        const PlatformLookScope look(dark);
        EXPECT_FALSE(settledSnapshot(fixture.window, dark ? QStringLiteral("phone/task_panel_dark") : QStringLiteral("phone/task_panel_light")).isEmpty());
    }
    // The panel's back control leaves the page.
    QTest::mouseClick(firstShown(panel->toolbar(), {"panelBack", "panelClose"}), Qt::LeftButton);
    // findChild also finds hidden widgets, so this passes once the page is gone from the
    // navigator, not merely out of sight.
    EXPECT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->findChild<MobileTaskDetailPage *>(); }, 2000));
}

} // namespace
} // namespace oz::test
