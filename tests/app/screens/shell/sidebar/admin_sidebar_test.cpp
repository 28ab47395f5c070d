/*
 * Drives the sidebar inside a real shell, with scripted server replies and a stored list of pins,
 * and checks what its rows, pin menus and flyout show and do. The replies and pins have to be set
 * before the shell opens, since the opening loads read them. A test then clicks or presses keys,
 * waits for the shell's state to change, and compares the sidebar with that state. Much of this
 * settles asynchronously, so results are polled for instead of being read straight after the
 * input. The snapshot tests also wait for animations, so that pictures are taken at rest.
 */
#include "screens/shell/sidebar/admin_sidebar.h"

#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/sidebar/dotted_pin_button.h"
#include "screens/shell/sidebar/manage_menu.h"
#include "screens/shell/sidebar/sidebar_row.h"
#include "tests/app/screens/shell/admin_shell_fixture.h"
#include "tests/app/screens/shell/sidebar/pin_menu_probe.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace oz::test {
namespace {

// Names come in the order findChildren returns the rows. Visibility is asked relative to the
// sidebar, so a row hidden within it is left out, even though the object still exists.
QStringList pinnedNames(const AdminSidebar *sidebar)
{
    QStringList names;
    for (const PinnedProjectRow *row : sidebar->findChildren<PinnedProjectRow *>())
        if (row->isVisibleTo(sidebar))
            names.append(row->look().name);
    return names;
}

// Gives the tests three projects, A to C, as the default server reply. A test that needs other
// projects replaces projectsReply before it calls openSettled; changing it later has no effect
// until the projects are loaded again.
class AdminSidebarTest : public AdminShellTest
{
protected:
    AdminSidebarTest()
    {
        projectsReply = ScriptedReply::json(
            200, bodyOf(tk::Json::array({projectJson("A", "Alpha"), projectJson("B", "Bravo"), projectJson("C", "Charlie")})));
    }

    // The shell, with the sidebar settled: loads done, pins read, counts in.
    AdminDesktopDashboardScreen *openSettled(const tk::Json &pins)
    {
        // The pins must be stored before open(), because the shell reads them as it starts.
        fixture.transport.host.preferences()["pinned_project_ids"] = pins;
        AdminDesktopDashboardScreen *shell = open();
        if (shell) {
            // The projects' placeholder disappearing marks the end of their load. The check is
            // non-fatal because a fatal one cannot be used in a function that returns a value; a
            // null shell is likewise passed back for the caller to assert on.
            EXPECT_TRUE(oz::test::waitUntil([shell] {
                return !shell->sidebar()->findChild<QWidget *>(QStringLiteral("sidebarProjectsSkeleton"));
            }));
        }
        // Lets events already queued by the finished loads be delivered before a test looks at the
        // rows.
        QCoreApplication::processEvents();
        return shell;
    }

    static void clickRow(QWidget *row) { QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 3, row->height() / 2)); }
};

TEST_F(AdminSidebarTest, CountsComeFromTheDefaultCacheWithoutCompletedTasksForTheActiveOnes)
{
    // Project A has 2 printing and 3 completed tasks. The active badge leaves out the completed
    // ones and shows 2, while Alpha's own row adds both stages to give 5. B is missing from the
    // reply and so counts as 0.
    countsReply = ScriptedReply::json(200, R"({"printing":{"A":2},"completed":{"A":3}})");
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array({"A", "B"}));
    ASSERT_TRUE(shell);
    AdminSidebar *sidebar = shell->sidebar();
    ASSERT_TRUE(oz::test::waitUntil([sidebar] { return sidebar->item("Active Tasks") && sidebar->item("Active Tasks")->look().badge == "2"; }));
    // This badge counts the projects, A, B and C, and not their tasks.
    EXPECT_EQ(sidebar->item("Projects")->look().badge, "3");
    // Keyed by name, so the comparison does not depend on the order in which the rows are found.
    std::map<QString, int> counts;
    for (const PinnedProjectRow *row : sidebar->findChildren<PinnedProjectRow *>())
        counts[row->look().name] = row->look().taskCount;
    EXPECT_EQ(counts, (std::map<QString, int>{{"Alpha", 5}, {"Bravo", 0}})) << "a pinned project counts every stage; none is 0";
}

TEST_F(AdminSidebarTest, PinnedProjectsFollowTheListOrderAndIgnoreUnknownIds)
{
    // C is stored before A but Alpha is shown first, as in the project list. Z matches no project
    // and gets no row.
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array({"C", "Z", "A"}));
    ASSERT_TRUE(shell);
    AdminSidebar *sidebar = shell->sidebar();
    EXPECT_EQ(pinnedNames(sidebar), (QStringList{"Alpha", "Charlie"}));
    EXPECT_FALSE(sidebar->findChild<DottedPinButton *>());
    EXPECT_TRUE(sidebar->findChild<QWidget *>(QStringLiteral("pinAnotherButton"))->isVisibleTo(sidebar));
    // Built without a parent, so the unique_ptr is its only owner and must delete it.
    std::unique_ptr<PinMenu> another(sidebar->buildPinAnotherMenu(nullptr));
    EXPECT_EQ(pinMenuTexts(*another), QStringList{"Bravo"});

    // With all three projects pinned nothing is left to offer, and the menu has to say so in place
    // of an empty list.
    shell->setPinnedProjectIds({"A", "B", "C"});
    another.reset(sidebar->buildPinAnotherMenu(nullptr));
    EXPECT_EQ(pinMenuTexts(*another), QStringList{"All projects pinned (off)"});

    // Choosing a pinned project opens the list on it, and only then is the row highlighted.
    auto rows = sidebar->findChildren<PinnedProjectRow *>();
    // Guards first() below, which must not be called on an empty list.
    ASSERT_FALSE(rows.isEmpty());
    clickRow(rows.first());
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().currentView == AdminView::list; }));
    EXPECT_EQ(shell->state().selectedProjectId, "A");
    // The rows are looked up again, so the check does not rely on the earlier pointers outliving
    // the change of view.
    EXPECT_TRUE(sidebar->findChildren<PinnedProjectRow *>().first()->look().selected);
    EXPECT_FALSE(sidebar->item("Active Tasks")->look().selected);
}

TEST_F(AdminSidebarTest, WithoutAShownPinTheDottedButtonOffersTheOthers)
{
    // A stored pin that matches no project counts as no pin: the dotted button appears although
    // the stored list is not empty.
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array({"Z"}));
    ASSERT_TRUE(shell);
    AdminSidebar *sidebar = shell->sidebar();
    auto *dotted = sidebar->findChild<DottedPinButton *>();
    ASSERT_TRUE(dotted) << "no pinned id resolves";
    EXPECT_FALSE(sidebar->findChild<QWidget *>(QStringLiteral("pinAnotherButton"))->isVisibleTo(sidebar));
    std::unique_ptr<PinMenu> built(dotted->buildMenu(nullptr));
    EXPECT_EQ(pinMenuTexts(*built),
              (QStringList{"SELECT A PROJECT TO PIN (off)", "Alpha", "Bravo", "Charlie", "---", "Open Projects Page..."}));
    // Destroys the menu built by hand before a click opens the button's own, so the two are not
    // alive together.
    built.reset();

    // Up from nothing wraps past the divider to the last entry.
    clickRow(dotted);
    PinMenu *menu = openedPinMenu();
    ASSERT_TRUE(menu);
    // The menu's position is in screen coordinates, hence the mapping: its top-left corner stands
    // 42 pixels below the button's top edge, in line with its left side.
    EXPECT_EQ(menu->pos(), dotted->mapToGlobal(QPoint(0, 42)));
    pressOnPinMenu(*menu, Qt::Key_Up);
    EXPECT_EQ(litPinMenuEntry(*menu), "Open Projects Page...");
    pressOnPinMenu(*menu, Qt::Key_Return);
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().currentView == AdminView::projects; }));
    // Opening the projects page from the menu must not select a project along the way.
    EXPECT_FALSE(shell->state().selectedProjectId);
    EXPECT_FALSE(QApplication::activePopupWidget()) << "a choice closes the menu";

    clickRow(dotted);
    menu = openedPinMenu();
    ASSERT_TRUE(menu);
    clickPinMenuEntry(*menu, "Bravo");
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().pinnedProjectIds.contains("B"); }));
    EXPECT_TRUE(oz::test::waitUntil([sidebar] { return pinnedNames(sidebar) == QStringList{"Bravo"}; }));

    // With an empty project list, Bravo's pin no longer resolves, so the dotted button is wanted
    // again and has no project to offer.
    projectsReply = ScriptedReply::json(200, "[]");
    waitForTask(fixture.container.notifier(projectNotifierProvider).load());
    QCoreApplication::processEvents();
    // Found afresh, because the sidebar has dropped and regained its pinned row since the earlier
    // pointer was taken.
    built.reset(sidebar->findChild<DottedPinButton *>()->buildMenu(nullptr));
    EXPECT_EQ(pinMenuTexts(*built), QStringList{"No other projects to pin (off)"});
}

TEST_F(AdminSidebarTest, ThePlusMenuOpensBelowItsButtonAndPinsTheProjectChosenFromTheKeyboard)
{
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array({"A"}));
    ASSERT_TRUE(shell);
    AdminSidebar *sidebar = shell->sidebar();
    auto *plus = sidebar->findChild<QToolButton *>(QStringLiteral("pinAnotherButton"));
    QTest::mouseClick(plus, Qt::LeftButton);
    PinMenu *menu = openedPinMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->pos(), plus->mapToGlobal(QPoint(0, 12)));
    EXPECT_LE(menu->width(), 220);
    // Two entries are offered, as Alpha is already pinned: two row heights, plus the padding above
    // and below.
    EXPECT_EQ(menu->height(), 2 * PinMenu::kRowHeight + 2 * PinMenu::kPadding) << "as tall as its entries";
    EXPECT_EQ(pinMenuTexts(*menu), (QStringList{"Bravo", "Charlie"}));
    EXPECT_EQ(menu->focusWidget(), menu->view()) << "the list takes the keys";

    EXPECT_EQ(litPinMenuEntry(*menu), "") << "nothing is lit before a key or the pointer";
    // The steps build on one another. The third Down wraps from Charlie to Bravo, and the Up after
    // it wraps back to Charlie. End comes last and leaves Charlie lit, which is what Return pins
    // below.
    for (const auto &[key, lit] : {std::pair{Qt::Key_Down, "Bravo"}, std::pair{Qt::Key_Down, "Charlie"}, std::pair{Qt::Key_Down, "Bravo"},
                                   std::pair{Qt::Key_Up, "Charlie"}, std::pair{Qt::Key_Home, "Bravo"}, std::pair{Qt::Key_End, "Charlie"}}) {
        pressOnPinMenu(*menu, key);
        EXPECT_EQ(litPinMenuEntry(*menu), lit) << "after " << QKeySequence(key).toString().toStdString();
    }
    pressOnPinMenu(*menu, Qt::Key_Return);
    // The new pin is added behind the existing one, and the list is compared in that order.
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().pinnedProjectIds == QStringList{"A", "C"}; }));
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_TRUE(oz::test::waitUntil([sidebar] { return pinnedNames(sidebar) == QStringList{"Alpha", "Charlie"}; }));
}

TEST_F(AdminSidebarTest, APinMenuClosesOnEscapeAndOnAPressOutsideWithoutPinning)
{
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array({"A"}));
    ASSERT_TRUE(shell);
    auto *plus = shell->sidebar()->findChild<QToolButton *>(QStringLiteral("pinAnotherButton"));
    const auto closed = [] { return oz::test::waitUntil([] { return !QApplication::activePopupWidget(); }); };

    QTest::mouseClick(plus, Qt::LeftButton);
    // A QPointer turns null when its object is deleted, so the later assertions on it really test
    // that closing has kept the menu alive. A plain pointer would dangle instead.
    QPointer<PinMenu> menu = openedPinMenu();
    ASSERT_TRUE(menu);
    // An entry is lit before Escape, so the final check on the pins shows that closing drops the
    // lit choice and does not apply it.
    pressOnPinMenu(*menu, Qt::Key_Down);
    pressOnPinMenu(*menu, Qt::Key_Escape);
    EXPECT_TRUE(closed()) << "Escape";
    ASSERT_TRUE(menu) << "the closed menu is kept for the next opening";
    EXPECT_FALSE(menu->isVisible());

    QTest::mouseClick(plus, Qt::LeftButton);
    // The second opening must show the same object, with the highlight of the first one cleared.
    EXPECT_EQ(openedPinMenu(), menu);
    ASSERT_TRUE(menu);
    EXPECT_EQ(litPinMenuEntry(*menu), "") << "it opens again with nothing lit";
    // Through the window system, as a real press: the open menu is handed it and closes.
    const QPoint beside = fixture.window.mapFromGlobal(menu->geometry().bottomRight() + QPoint(40, 40));
    // Sent to the native window and not to a widget, so the point is in the window's coordinates.
    // It lies 40 pixels right of and below the menu's bottom-right corner.
    QTest::mouseClick(fixture.window.windowHandle(), Qt::LeftButton, {}, beside);
    EXPECT_TRUE(closed()) << "a press outside";
    EXPECT_EQ(shell->state().pinnedProjectIds, QStringList{"A"});
}

TEST_F(AdminSidebarTest, FiveThousandProjectsOpenThePinMenuAtOnceAsOneList)
{
    constexpr int kProjects = 5000;
    tk::Json projects = tk::Json::array();
    // Ids run from p0 to p4999, and the names carry the same numbers.
    for (int i = 0; i < kProjects; ++i)
        projects.push_back(projectJson("p" + std::to_string(i), "Project " + std::to_string(i)));
    projectsReply = ScriptedReply::json(200, bodyOf(projects));
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array({"p0"}));
    ASSERT_TRUE(shell);
    ASSERT_TRUE(oz::test::waitUntil([shell] { return pinnedNames(shell->sidebar()) == QStringList{"Project 0"}; }));

    QTest::mouseClick(shell->sidebar()->findChild<QToolButton *>(QStringLiteral("pinAnotherButton")), Qt::LeftButton);
    PinMenu *menu = openedPinMenu();
    ASSERT_TRUE(menu);
    // All projects but the pinned p0, which makes 4999 rows.
    EXPECT_EQ(menu->model()->rowCount(), kProjects - 1);
    // The widget count must stay small however many projects there are; the rows live in the model
    // and are painted by the view.
    EXPECT_LT(menu->findChildren<QWidget *>().size(), 10) << "no widget per project";
    // The width is compared with itself, so only the height of 300 is really tested.
    EXPECT_EQ(menu->size(), QSize(menu->width(), 300)) << "held at its limit; the list scrolls";

    pressOnPinMenu(*menu, Qt::Key_End);
    // The last entry also shows that the server's order is kept: sorted as text, "Project 999"
    // would come last.
    EXPECT_EQ(litPinMenuEntry(*menu), "Project 4999");
    const QRect lastRow = menu->view()->visualRect(menu->view()->currentIndex());
    EXPECT_TRUE(menu->view()->viewport()->rect().contains(lastRow)) << "scrolled to the lit entry";
    pressOnPinMenu(*menu, Qt::Key_Return);
    // p4999 goes behind p0, which leaves 4998 projects for the next opening.
    EXPECT_TRUE(oz::test::waitUntil([shell] { return shell->state().pinnedProjectIds == QStringList{"p0", "p4999"}; }));

    // Opened again: the same menu and list, the new pin gone from it, at its top, nothing lit.
    const QPointer<PinMenu> first = menu;
    QTest::mouseClick(shell->sidebar()->findChild<QToolButton *>(QStringLiteral("pinAnotherButton")), Qt::LeftButton);
    menu = openedPinMenu();
    ASSERT_TRUE(menu);
    // Compared with the pointer kept from the first opening, to show that the menu was updated and
    // not rebuilt.
    EXPECT_EQ(menu, first.data());
    EXPECT_EQ(menu->model()->rowCount(), kProjects - 2);
    // Project 4999 is now pinned, so the one before it has become the last entry.
    EXPECT_EQ(menu->model()->textAt(menu->model()->rowCount() - 1), "Project 4998");
    EXPECT_EQ(litPinMenuEntry(*menu), "");
    // The End key had scrolled the list to its bottom. Finding row 0 just inside the top-left
    // corner shows that reopening scrolled it back.
    EXPECT_EQ(menu->view()->indexAt(QPoint(4, 4)).row(), 0) << "at the list's top";
    EXPECT_EQ(menu->size(), QSize(menu->width(), 300));
}

TEST_F(AdminSidebarTest, ThePointerOnAPinnedRowOffersToUnpinIt)
{
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array({"A", "C"}));
    ASSERT_TRUE(shell);
    AdminSidebar *sidebar = shell->sidebar();
    auto rows = sidebar->findChildren<PinnedProjectRow *>();
    ASSERT_EQ(rows.size(), 2);
    PinnedProjectRow *alpha = rows.first();
    // The hover has to be registered before the press, because the control to unpin is offered
    // while the pointer is on the row.
    QTest::mouseMove(alpha, alpha->rect().center());
    ASSERT_TRUE(oz::test::waitUntil([alpha] { return alpha->isHovered(); }));
    // The click goes to the control's own centre, given in the row's coordinates. A click
    // elsewhere on the row would open the project.
    QTest::mouseClick(alpha, Qt::LeftButton, {}, alpha->unpinControl().center());
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().pinnedProjectIds == QStringList{"C"}; }));
    EXPECT_EQ(ScreenFlowFixture::toast(), "Project removed from pins");
    EXPECT_EQ(shell->state().currentView, AdminView::overview) << "the control does not open the project";
    EXPECT_TRUE(oz::test::waitUntil([sidebar] { return pinnedNames(sidebar) == QStringList{"Charlie"}; }));
}

TEST_F(AdminSidebarTest, AnUnreadablePinStoreIsReportedOnceBySidebarAndShowsTheDottedButton)
{
    // Replaces the handler of the preferences channel with one that throws on whatever is asked of
    // it. It is installed before the shell opens, so the first read of the pins already fails. The
    // test calls open() directly, as there are no pins to store.
    tk::MethodChannel(QStringLiteral("ozmira/preferences")).setMethodCallHandler([](const tk::MethodCall &, tk::MethodResult) {
        throw tk::PlatformException(QStringLiteral("storageFailed"), QStringLiteral("unreadable"));
    });
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    EXPECT_TRUE(oz::test::waitUntil([shell] { return shell->sidebar()->findChild<DottedPinButton *>() != nullptr; }));
    EXPECT_TRUE(oz::test::waitUntil([this] { return reports().contains("Failed to load pinned projects from shared preferences"); }));
    // The wait above passes as soon as one report is there; this check adds that it was not
    // repeated.
    EXPECT_EQ(reports().count("Failed to load pinned projects from shared preferences"), 1);
}

TEST_F(AdminSidebarTest, AccountsIsForAdministratorsOnly)
{
    // Signs in and opens a shell for both roles in turn. Only the Accounts row may differ between
    // them; Printers and Materials must be there for both.
    for (const auto &[role, shown] : {std::pair{"admin", true}, std::pair{"design", false}}) {
        SCOPED_TRACE(role);
        signIn(role);
        AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array());
        ASSERT_TRUE(shell);
        EXPECT_EQ(shell->sidebar()->item("Accounts") != nullptr, shown);
        EXPECT_TRUE(shell->sidebar()->item("Printers"));
        EXPECT_TRUE(shell->sidebar()->item("Materials")) << "Operations holds Printers, then Materials";
    }
}

TEST_F(AdminSidebarTest, MaterialsOpensTheInventoryViewAndIsMarkedWhileItShows)
{
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array());
    ASSERT_TRUE(shell);
    clickRow(shell->sidebar()->item("Materials"));
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().currentView == AdminView::inventory; }));
    // Printers is checked as well, to show that the mark belongs to the one row and not to its
    // neighbours.
    EXPECT_TRUE(shell->sidebar()->item("Materials")->look().selected);
    EXPECT_FALSE(shell->sidebar()->item("Printers")->look().selected);
}

TEST_F(AdminSidebarTest, TheFlyoutOpensBesideTheRowAndClosesEveryWay)
{
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array());
    ASSERT_TRUE(shell);
    auto *manage = shell->sidebar()->findChild<ManageMenu *>();
    ASSERT_TRUE(manage);
    EXPECT_EQ(manage->text(), "Manage");
    EXPECT_FALSE(manage->isActive());
    // Polls for up to two seconds, because the flyout need not be closed the moment the input has
    // been handled.
    const auto closed = [manage] { return oz::test::waitUntil([manage] { return !manage->isOpen(); }, 2000); };

    clickRow(manage);
    ASSERT_TRUE(manage->isOpen());
    ManageFlyoutPanel *flyout = manage->flyout();
    // Both corners are mapped into the window's coordinates, since the two widgets have different
    // origins. The flyout starts kGap pixels to the right of the row, and their bottom edges are
    // level, so it extends upwards from there.
    EXPECT_EQ(flyout->mapTo(&fixture.window, QPoint(0, flyout->height())),
              manage->mapTo(&fixture.window, QPoint(manage->width() + ManageMenu::kGap, manage->height())))
        << "its bottom-left corner beside the row's bottom-right";
    QTest::keyClick(flyout, Qt::Key_Escape);
    EXPECT_TRUE(closed()) << "Escape";

    clickRow(manage);
    QTest::mouseClick(manage->flyout()->findChild<QToolButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_TRUE(closed()) << "the close button";

    clickRow(manage);
    // Stays null unless a row with this accessible name is found, and is asserted before it is
    // clicked.
    QWidget *attendance = nullptr;
    for (QWidget *row : manage->flyout()->findChildren<QWidget *>(QStringLiteral("manageFlyoutRow")))
        if (row->accessibleName() == "Attendance")
            attendance = row;
    ASSERT_TRUE(attendance);
    clickRow(attendance);
    EXPECT_TRUE(closed()) << "a choice";
    EXPECT_EQ(shell->state().currentView, AdminView::receptionist);
    // After a choice the row names the chosen view behind its own title and counts as active.
    EXPECT_EQ(manage->text(), "Manage  ·  Attendance");
    EXPECT_TRUE(manage->isActive());

    clickRow(manage);
    ASSERT_TRUE(manage->isOpen());
    // One click has two effects to check: it closes the flyout and still reaches the row beneath
    // the pointer. The view then changes, and the row's text falls back to the plain title.
    clickRow(shell->sidebar()->item("Printers"));
    EXPECT_TRUE(closed()) << "a click beside it";
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().currentView == AdminView::printers; })) << "and the click still counts";
    EXPECT_EQ(manage->text(), "Manage");
}

// The platform may change its look while the flyout is open: its texts and its close icon,
// colours it takes once, follow.
TEST_F(AdminSidebarTest, TheOpenFlyoutFollowsASwitchOfLook)
{
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array());
    ASSERT_TRUE(shell);
    auto *manage = shell->sidebar()->findChild<ManageMenu *>();
    manage->show();
    // The opening has to finish first, so that the switch of look meets a flyout at rest.
    ASSERT_TRUE(waitForAnimationsToEnd(fixture.window)) << "the flyout's opening";
    setPlatformDark(true);
    ASSERT_TRUE(manage->isOpen());
    // Read after the switch, so that it holds the dark colours the flyout should have taken on.
    const ScreenTheme dark = ScreenTheme::current();
    ManageFlyoutPanel *flyout = manage->flyout();
    // The text colour is whatever the palette holds for the widget's foreground role, so this
    // compares what a label is set to draw with, not its pixels.
    const auto ink = [](const QWidget *widget) { return widget->palette().color(widget->foregroundRole()); };
    EXPECT_EQ(ink(flyout->findChild<QLabel *>(QStringLiteral("title"))), dark(colours::kInk));
    const QList<QLabel *> headings = flyout->findChildren<QLabel *>(QStringLiteral("manageGroupHeading"));
    // Without this check a flyout with no headings would pass the loop below unnoticed.
    ASSERT_EQ(headings.size(), qsizetype(manageGroups().size()));
    for (const QLabel *heading : headings)
        EXPECT_EQ(ink(heading), dark(colours::kInkFaint)) << heading->text().toStdString();
    // The cross's most opaque pixel carries its colour whole.
    const QImage cross = flyout->findChild<QToolButton *>(QStringLiteral("closeButton"))->icon().pixmap(14, 14).toImage();
    // Starts with alpha 0, so the first pixel with any opacity replaces it. Softened edges are
    // partly transparent and give way to a more opaque pixel.
    QColor drawn(Qt::transparent);
    for (int y = 0; y < cross.height(); ++y)
        for (int x = 0; x < cross.width(); ++x)
            if (cross.pixelColor(x, y).alpha() > drawn.alpha())
                drawn = cross.pixelColor(x, y);
    // rgb() leaves the alpha out, so the colours match even if the strongest pixel is not fully
    // opaque.
    EXPECT_EQ(drawn.rgb(), dark(colours::kInkMuted).rgb());
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("app_screens/admin_sidebar_flyout_switched_to_dark")).isEmpty());
}

TEST_F(AdminSidebarTest, TheMenusWorkFromTheKeyboard)
{
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array());
    ASSERT_TRUE(shell);
    auto *manage = shell->sidebar()->findChild<ManageMenu *>();
    manage->setFocus();
    QTest::keyClick(manage, Qt::Key_Return);
    ASSERT_TRUE(manage->isOpen());
    ManageFlyoutPanel *flyout = manage->flyout();
    // Focus may land on the flyout itself or on something inside it; either will do, but keys sent
    // before that would go to the wrong widget.
    ASSERT_TRUE(oz::test::waitUntil([flyout] { return flyout->hasFocus() || flyout->isAncestorOf(QApplication::focusWidget()); }));
    // The focused widget is asked for anew at each key press, because the key before it may have
    // moved the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the close button
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // "Employees"
    // Guards the dereference in the next line, as there may be no focused widget at all.
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Employees");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(oz::test::waitUntil([manage] { return !manage->isOpen(); }, 2000));
    EXPECT_EQ(shell->state().currentView, AdminView::employees);

    SidebarNavItem *overview = shell->sidebar()->item("Overview");
    overview->setFocus();
    // Space must activate a row just as Return does in the flyout above.
    QTest::keyClick(overview, Qt::Key_Space);
    EXPECT_TRUE(oz::test::waitUntil([shell] { return shell->state().currentView == AdminView::overview; }));
}

TEST_F(AdminSidebarTest, CollapsedTheRowsKeepOnlyTheirIconsAndTooltips)
{
    AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array({"A"}));
    ASSERT_TRUE(shell);
    AdminSidebar *sidebar = shell->sidebar();
    QTest::mouseClick(sidebar->findChild<QToolButton *>(QStringLiteral("collapseToggle")), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().sidebarCollapsed; }));
    // The width is polled, because the sidebar reaches its collapsed size some time after the
    // state has changed.
    EXPECT_TRUE(oz::test::waitUntil([sidebar] { return sidebar->width() == AdminSidebar::kCollapsedWidth; }));
    EXPECT_TRUE(sidebar->item("Overview")->look().collapsed);
    // Searches again on every poll, so rows created after the collapse are found. A pin now shows
    // as an ordinary navigation row with a dot, known by its accessible name.
    const auto alphaDot = [sidebar] {
        for (const SidebarNavItem *row : sidebar->findChildren<SidebarNavItem *>())
            if (row->isVisibleTo(sidebar) && row->look().dot && row->accessibleName() == "Alpha")
                return true;
        return false;
    };
    EXPECT_TRUE(oz::test::waitUntil(alphaDot)) << "pins become icon rows";
    // No full pinned row may remain shown next to the icon row that stands for it.
    EXPECT_TRUE(pinnedNames(sidebar).isEmpty());
    EXPECT_FALSE(sidebar->findChild<QWidget *>(QStringLiteral("pinAnotherButton"))->isVisibleTo(sidebar));
}

TEST_F(AdminSidebarTest, SnapshotsExpandedCollapsedAndWithTheFlyoutInBothThemes)
{
    countsReply = ScriptedReply::json(200, R"({"printing":{"A":2},"completed":{"A":3}})");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Set before the shell opens, so the shell is built in the look it is pictured in.
        setPlatformDark(dark);
        AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array({"A", "C"}));
        ASSERT_TRUE(shell);
        shell->onProjectSelected(QStringLiteral("A"));
        ASSERT_TRUE(waitForAnimationsToEnd(fixture.window)) << "the shell's entrance";
        EXPECT_EQ(shell->sidebar()->width(), AdminSidebar::kWidth);
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        EXPECT_FALSE(snapshot(&fixture.window, "app_screens/admin_sidebar_expanded_" + suffix).isEmpty());
        auto *manage = shell->sidebar()->findChild<ManageMenu *>();
        manage->show();
        ASSERT_TRUE(manage->isOpen());
        ASSERT_TRUE(waitForAnimationsToEnd(fixture.window)) << "the flyout's opening";
        EXPECT_FALSE(snapshot(&fixture.window, "app_screens/admin_sidebar_flyout_" + suffix).isEmpty());
        // Closed before the collapse, so the next picture shows the narrow sidebar alone.
        manage->close();
        shell->toggleSidebarCollapsed();
        ASSERT_TRUE(waitForAnimationsToEnd(fixture.window)) << "the sidebar's resize";
        EXPECT_FALSE(manage->isOpen());
        EXPECT_EQ(shell->sidebar()->width(), AdminSidebar::kCollapsedWidth);
        EXPECT_FALSE(snapshot(&fixture.window, "app_screens/admin_sidebar_collapsed_" + suffix).isEmpty());
    }
}

// The window with the open menu drawn where it stands on screen. The menu is pressed Escape on
// once both are grabbed: showing the picture as a window of its own would close it.
QString snapshotClosingPinMenu(QWidget *window, PinMenu *menu, const QString &path)
{
    // The menu is a window of its own and is missing from this grab, so it is painted in at its
    // screen position mapped back into the window.
    QPixmap composed = window->grab();
    // The painter is a temporary that ends with this statement, which leaves the pixmap free to be
    // used afterwards.
    QPainter(&composed).drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
    pressOnPinMenu(*menu, Qt::Key_Escape);
    EXPECT_TRUE(oz::test::waitUntil([] { return !QApplication::activePopupWidget(); }));
    QLabel shown;
    shown.setPixmap(composed);
    // A pixmap's size is in device pixels and a widget's is not: 2560 pixels at a ratio of 2 make
    // a label 1280 wide.
    shown.resize(composed.size() / composed.devicePixelRatio());
    return snapshot(&shown, path);
}

TEST_F(AdminSidebarTest, SnapshotsOfBothPinMenusOpenInBothThemes)
{
    const char *colours[] = {"#2563EB", "#10B981", "#F59E0B", "#EF4444", "#8B5CF6", "#EC4899", "#14B8A6"};
    tk::Json projects = tk::Json::array();
    // Fourteen projects use the seven colours twice over: project 8 takes index 1 again. Project 3
    // has the overlong name, to show how the menu copes with it.
    for (int i = 0; i < 14; ++i) {
        tk::Json project = projectJson("p" + std::to_string(i), i == 3 ? "A project with a name far too long for the menu" : "Project " + std::to_string(i));
        project["color"] = colours[i % 7];
        projects.push_back(project);
    }
    projectsReply = ScriptedReply::json(200, bodyOf(projects));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        setPlatformDark(dark);

        AdminDesktopDashboardScreen *shell = openSettled(tk::Json::array({"p0"}));
        ASSERT_TRUE(shell);
        QTest::mouseClick(shell->sidebar()->findChild<QToolButton *>(QStringLiteral("pinAnotherButton")), Qt::LeftButton);
        PinMenu *menu = openedPinMenu();
        ASSERT_TRUE(menu);
        // With p0 pinned the menu begins at Project 1, so two presses light Project 2.
        pressOnPinMenu(*menu, Qt::Key_Down);
        pressOnPinMenu(*menu, Qt::Key_Down);
        EXPECT_FALSE(snapshotClosingPinMenu(&fixture.window, menu, "app_screens/admin_sidebar_pin_another_menu_" + suffix).isEmpty());

        // A new shell without pins, in the same look, because the dotted button appears only when
        // no pin is shown.
        shell = openSettled(tk::Json::array());
        ASSERT_TRUE(shell);
        auto *dotted = shell->sidebar()->findChild<DottedPinButton *>();
        ASSERT_TRUE(dotted);
        clickRow(dotted);
        menu = openedPinMenu();
        ASSERT_TRUE(menu);
        pressOnPinMenu(*menu, Qt::Key_Down);
        EXPECT_FALSE(snapshotClosingPinMenu(&fixture.window, menu, "app_screens/admin_sidebar_quick_pin_menu_" + suffix).isEmpty());
    }
}

} // namespace
} // namespace oz::test
