// The dialogs, sheets and menus the shell's views open, each opened as a user opens it over a
// shop's worth of data, at 1280 x 720, 600 and 390 points wide, light and dark: the layout check
// reads the window with it (and the toasts that come over it) and fails on what
// known_findings.txt does not list. Each picture goes to the build's snapshots/layout/.
#include "tests/app/layout/shop_check.h"
#include "tests/app/layout/shop_window.h"

#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/workspace_host.h"
#include "core/args/route_names.h"
#include "screens/people/invite_member_sheet.h"
#include "screens/people/manage_members_page.h"
#include "screens/settings/change_password_dialog.h"
#include "screens/settings/profile_section.h"
#include "screens/settings/settings_page.h"
#include "screens/shell/admin_desktop_dashboard_screen.h"
#include "screens/shell/selected_task_view.h"
#include "screens/shell/task_side_panel.h"
#include "screens/task_panel/delete_button.h"
#include "screens/task_panel/delete_task_dialog.h"
#include "screens/task_panel/detail_panel.h"
#include "screens/task_panel/panel_toolbar.h"
#include "screens/tasks/task_list_view.h"
#include "screens/tasks/task_modal.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// One thing to open and the view it opens over. The answer of open decides whether the width is
// inspected at all, so a false one skips the width without failing it.
struct Scene {
    Screen screen; // the view it opens over; its name is the scene's
    // Opens the dialog, sheet or menu over the shown view; false where the view has none at this width.
    std::function<bool(ShopWindow &)> open;
};

// GoogleTest finds this by the type's namespace and prints the scene's name with a failure;
// without it the value would be shown as raw bytes.
void PrintTo(const Scene &scene, std::ostream *out)
{
    *out << scene.screen.name;
}

// Null when the current page is not the admin shell, so callers test the result before using it.
AdminDesktopDashboardScreen *shellOf(const ShopWindow &window)
{
    return dynamic_cast<AdminDesktopDashboardScreen *>(window.app->navigator().currentPage());
}

template<typename T>
T *shownChild(const QWidget &root)
{
    // Searches all depths and passes over hidden widgets, such as pages kept but not shown, so the
    // first match is one the user could see.
    for (T *child : root.findChildren<T *>())
        if (child->isVisible())
            return child;
    return nullptr;
}

// The text has to match exactly. A renamed button gives null, which the scenes treat as nothing to
// open.
QAbstractButton *buttonLabelled(const QWidget &root, const QString &text)
{
    for (QAbstractButton *button : root.findChildren<QAbstractButton *>())
        if (button->isVisible() && button->text() == text)
            return button;
    return nullptr;
}

// The task panel of the shell's first task ("Spring Campaign"), on the desktop.
DetailPanel *openTaskPanel(ShopWindow &window)
{
    // Null in the phone layout, so the scenes built on this panel are inspected at desktop widths
    // alone.
    AdminDesktopDashboardScreen *shell = shellOf(window);
    if (!shell || shell->isPhoneLayout())
        return nullptr;
    shell->selectTask(1, QStringLiteral("p1"));
    // Asks the shell anew on each call, because the view may not exist yet or may still be waiting
    // for its data just after the task is selected.
    const auto panel = [shell] {
        SelectedTaskView *view = shell->sidePanel()->taskView();
        return view && !view->isWaiting() ? view->panel() : nullptr;
    };
    // A panel that does not come within five seconds is a failure, unlike the phone layout above,
    // which is a plain skip.
    EXPECT_TRUE(waitUntil([&] { return panel() != nullptr; }, 5000)) << "the panel of task 1";
    return panel();
}

// The board of a project that has no task yet (the shop's tasks sit in its first six).
bool openEmptyBoard(ShopWindow &window)
{
    // Leaves the board open for new_task_modal as well, which presses the button found there.
    AdminDesktopDashboardScreen *shell = shellOf(window);
    if (!shell)
        return false;
    shell->chooseProjectView(QStringLiteral("p7"), AdminView::list);
    EXPECT_TRUE(waitUntil([&] { return shownChild<TaskListView>(*shell) != nullptr; }, 5000));
    TaskListView *list = shownChild<TaskListView>(*shell);
    if (!list)
        return false;
    // The list has to be on screen first, since the mode is set on the widget that the wait above
    // found.
    list->setViewMode(TaskViewMode::board);
    // Shown again at the width it already has, so the board is laid out before anything looks for
    // its buttons.
    window.show(shell->width(), false);
    return true;
}

// Separates two cases: a missing button means this width has no such dialog and returns false
// quietly, while a button that brings nothing up within five seconds fails the test.
bool clickThenSee(QAbstractButton *button, const std::function<bool()> &shown)
{
    if (!button)
        return false;
    button->click();
    EXPECT_TRUE(waitUntil(shown, 5000));
    return shown();
}

// Finds a dialog that belongs to the application's widget tree. A popup menu is looked up through
// QApplication instead, as pin_another_menu does.
template<typename T>
bool inWindow(const ShopWindow &window)
{
    return shownChild<T>(*window.app) != nullptr;
}

bool openInviteSheet(ShopWindow &window)
{
    auto *page = shownChild<people::ManageMembersPage>(*window.app);
    if (!page)
        return false;
    // Calls the page's own method instead of pressing a button, then waits for the sheet to become
    // visible. A sheet that does not come in time returns false.
    page->showInviteMemberSheet(page);
    return waitUntil([&] { return inWindow<people::InviteMemberSheet>(window); }, 5000);
}

settings::SettingsPage *settingsPage(const ShopWindow &window)
{
    return shownChild<settings::SettingsPage>(*window.app);
}

// A refusal's toast over what is open, as the sheets and pages raise theirs.
bool withToast(bool opened)
{
    // Raises the toast once the dialog is open, so that the two are inspected together, and passes
    // the result through for the caller to return.
    if (opened)
        AppToast::error(QStringLiteral("Failed to send invitation. Please try again."));
    return opened;
}

const QString kShell = routes::kDesktopAdminDashboard;

// Scenes that differ by a toast share the function that opens them, so the plain and the covered
// state are reached in the same way.
std::vector<Scene> scenes()
{
    return {
        {{"task_panel", kShell, QStringLiteral("list"), kAdminRole}, [](ShopWindow &window) { return openTaskPanel(window) != nullptr; }},
        {{"task_panel_toast", kShell, QStringLiteral("list"), kAdminRole},
         [](ShopWindow &window) { return withToast(openTaskPanel(window) != nullptr); }},
        {{"delete_task_dialog", kShell, QStringLiteral("list"), kAdminRole},
         [](ShopWindow &window) {
             DetailPanel *panel = openTaskPanel(window);
             // The panel is tested first because openTaskPanel() gives null in the phone layout,
             // where there is no toolbar to ask.
             return panel && clickThenSee(panel->toolbar()->deleteButton(), [&] { return inWindow<DeleteTaskDialog>(window); });
         }},
        {{"pin_another_menu", kShell, QStringLiteral("overview"), kAdminRole},
         [](ShopWindow &window) {
             AdminDesktopDashboardScreen *shell = shellOf(window);
             if (!shell || shell->isPhoneLayout())
                 return false;
             // Pins p1 to p12, which makes the sidebar's list long before its button is pressed.
             QStringList every;
             for (int project = 1; project <= 12; ++project)
                 every << QStringLiteral("p%1").arg(project);
             shell->setPinnedProjectIds(every);
             window.show(shell->width(), false);
             auto *plus = shell->sidebar()->findChild<QToolButton *>(QStringLiteral("pinAnotherButton"));
             // Checks the popup's name as well, so that another popup that happens to be open does
             // not count as the menu.
             return clickThenSee(plus, [] {
                 const QWidget *popup = QApplication::activePopupWidget();
                 return popup && popup->objectName() == QLatin1String("pinAnotherMenu");
             });
         }},
        {{"empty_board", kShell, QStringLiteral("list"), kAdminRole}, openEmptyBoard},
        {{"new_task_modal", kShell, QStringLiteral("list"), kAdminRole},
         [](ShopWindow &window) {
             return openEmptyBoard(window)
                    && clickThenSee(buttonLabelled(*window.app, QStringLiteral("Add task")), [&] { return inWindow<TaskModal>(window); });
         }},
        {{"change_password_dialog", kShell, QStringLiteral("settings"), kAdminRole},
         [](ShopWindow &window) {
             settings::SettingsPage *page = settingsPage(window);
             // Where settings show the phone list, the scene is skipped.
             if (!page || page->showsPhoneList())
                 return false;
             // The button is looked up among visible ones, so its section has to be selected and
             // shown before the search.
             page->select(settings::Section::security);
             window.show(window.app->width(), false);
             return clickThenSee(buttonLabelled(*page, QStringLiteral("Change password")),
                                 [&] { return inWindow<settings::ChangePasswordDialog>(window); });
         }},
        {{"settings_save_bar_toast", kShell, QStringLiteral("settings"), kAdminRole},
         [](ShopWindow &window) {
             settings::SettingsPage *page = settingsPage(window);
             // Each step passes null on, so a missing page, section or field ends in the one test
             // below.
             auto *section = page ? shownChild<settings::ProfileSection>(*page) : nullptr;
             auto *name = section ? shownChild<QLineEdit>(*section) : nullptr;
             if (!name)
                 return false;
             // An edit of the profile brings its save bar.
             QTest::keyClicks(name, QStringLiteral(" Jr"));
             window.show(window.app->width(), false);
             // Plain true is enough here: the case with nothing to edit has already returned.
             return withToast(true);
         }},
        {{"projects_grid", kShell, QStringLiteral("projects"), kAdminRole},
         [](ShopWindow &window) {
             QAbstractButton *grid = buttonLabelled(*window.app, QStringLiteral("Grid"));
             if (!grid)
                 return false;
             grid->click();
             return true;
         }},
        {{"invite_sheet", kShell, QStringLiteral("team"), kAdminRole}, openInviteSheet},
        {{"invite_sheet_toast", kShell, QStringLiteral("team"), kAdminRole},
         [](ShopWindow &window) { return withToast(openInviteSheet(window)); }},
    };
}

class EveryDialog : public testing::TestWithParam<Scene>
{
};

// Makes a new window for each width, so that a dialog, pinned projects or an edited name from one
// width do not carry over to the next.
TEST_P(EveryDialog, FitsItsWindow)
{
    const Scene &scene = GetParam();
    const Screen &screen = scene.screen;
    std::set<LayoutFinding> found;
    // Counts the widths at which the scene opened, for the check after the loop.
    int opened = 0;
    for (const int width : {1280, 600, 390}) {
        ShopWindow window;
        window.open(screen.role, screen.route, screen.argument());
        // Shown at its width before the view is asked for, because the width decides between the
        // desktop and the phone layout.
        window.show(width, false);
        auto *host = dynamic_cast<WorkspaceHost *>(window.app->navigator().currentPage());
        ASSERT_TRUE(host);
        // The workspace views are the desktop's: the phone layout has its own tabs.
        if (!host->showWorkspaceView(screen.view))
            continue;
        window.show(width, false);
        if (!scene.open(window))
            continue;
        ++opened;
        // The dialog is opened once, in the light theme, and stays open while the window turns
        // dark, so the change of theme over an open dialog is read too.
        for (const bool dark : {false, true}) {
            window.show(width, dark);
            inspectAndSnapshot(window, QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(screen.name)).arg(width)
                                           .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")),
                               found);
        }
    }
    // Without this, a scene that opened nowhere would have no findings of its own to report, and
    // its silence could be taken for a good layout.
    EXPECT_GT(opened, 0) << "opened at no width";
    // The key joins the view's own key, a plus sign and the scene's name, which keeps a dialog's
    // known lines apart from those of the view beneath it.
    expectOnlyKnownFindings(screenKey(screen) + QLatin1Char('+') + QString::fromLatin1(screen.name), found);
}

// The name sits one level deeper than in the screens' suite, inside the scene's screen; it follows
// the same GoogleTest rule for test names.
INSTANTIATE_TEST_SUITE_P(LayoutCheck, EveryDialog, testing::ValuesIn(scenes()),
                         [](const auto &info) { return std::string(info.param.screen.name); });

} // namespace
} // namespace oz::test
