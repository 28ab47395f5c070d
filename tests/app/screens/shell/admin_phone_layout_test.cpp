/*
 * Drives the admin shell in a narrow window and checks what a user of the phone layout meets: the
 * four tabs, the project picker, pushed pages, and reloads by key and by pull. Two tests call the
 * layout's free functions directly; the others open the shell through the fixture, act on real
 * widgets and then read the shell's state, the navigator or the server's request log. The selected
 * project, the selected task and the phone tab live in the shell's state, so an act on one tab is
 * often checked on another. Loads, routes and sheets finish later, which is why most steps wait
 * before they look.
 */
#include "screens/shell/admin_phone_layout.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/phone_kit/mobile_back_button.h"
#include "components/phone_kit/mobile_list_row.h"
#include "components/phone_kit/mobile_page_bar.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "components/phone_kit/mobile_tab_page.h"
#include "components/phone_kit/mobile_tab_shell.h"
#include "components/phone_kit/mobile_task_detail_page.h"
#include "components/pull_to_refresh.h"
#include "components/role_button.h"
#include "components/screen_placeholder.h"
#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/desktop_materials_management_screen.h"
#include "screens/materials/materials_page_header.h"
#include "screens/people/clients_page.h"
#include "screens/projects/desktop_projects_screen.h"
#include "screens/projects/project_table.h"
#include "screens/projects/projects_header.h"
#include "screens/tasks/mobile_task_list.h"
#include "screens/tasks/task_list_view.h"
#include "screens/tasks/task_table_model.h"
#include "tests/app/components/phone_kit/options_sheet_probe.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/shell/admin_shell_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QImage>
#include <QToolButton>
#include <QWheelEvent>

#include <array>

namespace oz::test {
namespace {

// Reads the tab texts in the order findChildren returns the buttons, so comparing with a fixed
// list also checks the order of the tabs.
QStringList phoneTabLabels(const MobileTabShell &shell)
{
    QStringList labels;
    for (const QToolButton *tab : shell.findChildren<QToolButton *>(QStringLiteral("mobileTab")))
        labels << tab->text();
    return labels;
}

// Builds the rows through the same JSON form the fake server sends. The order p1, p2, p3 matters:
// p3 comes last, so pinning it visibly moves it forward in the picker test.
std::vector<ProjectRow> phoneLayoutProjects()
{
    std::vector<ProjectRow> rows;
    for (const auto &[id, name] : {std::pair{"p1", "Shop front"}, std::pair{"p2", "Fleet wraps"}, std::pair{"p3", "Menu boards"}})
        rows.push_back(makeProjectRow(Project::fromJson(projectJson(id, name))));
    return rows;
}

// The phone task list of the Tasks tab once it shows, or none.
MobileTaskList *phoneTaskList(TaskListView *tasks)
{
    // A null view and a list that does not show within three seconds both end as null, so callers
    // assert the result before they use it.
    if (!tasks || !oz::test::waitUntil([tasks] { return tasks->shownBody() == TaskListView::Body::phoneList; }, 3000))
        return nullptr;
    return tasks->findChild<MobileTaskList *>();
}

// Its first section: "label count", then the names of its loaded tasks.
QStringList firstSection(const MobileTaskList &list)
{
    // Items that are neither a header nor a loaded task add nothing. While a page of tasks is
    // still on its way the result is therefore shorter, for example one entry instead of three,
    // and a test can wait on its size.
    QStringList rows;
    const TaskTableModel *model = list.model();
    for (const TaskTableItem &item : model->rows()) {
        if (item.kind == TaskTableItem::Kind::header) {
            // The first header finds the result empty and is added; the next one finds it filled
            // and ends the walk, so one section is read.
            if (!rows.isEmpty())
                break;
            rows << QStringLiteral("%1 %2").arg(TaskStatusExt::displayName(item.stage)).arg(item.count);
        } else if (const TaskRow task = model->taskAt(item)) {
            rows << task->name;
        }
    }
    return rows;
}

TEST(AdminPhoneLayoutRules, ThePickerListsAllThenPinnedThenTheRest)
{
    // With p3 pinned and p2 selected, the expected order is the entry for all projects, then p3,
    // then p1 and p2 in their given order. The star appended below marks the selected option, so
    // one comparison covers both order and selection.
    const std::vector<SheetOption<QString>> options =
        phoneProjectOptions(phoneLayoutProjects(), QStringList{QStringLiteral("p3")}, QStringLiteral("p2"));
    QStringList order;
    for (const SheetOption<QString> &option : options)
        order << option.value + (option.selected ? QStringLiteral("*") : QString());
    EXPECT_EQ(order, (QStringList{"__all__", "p3", "p1", "p2*"}));
    // Even without projects the list holds the entry for all of them, which is what makes front()
    // valid here.
    EXPECT_TRUE(phoneProjectOptions({}, {}, std::nullopt).front().selected) << "all projects is marked when none is selected";

    EXPECT_EQ(phoneTasksTitle(phoneLayoutProjects(), QStringLiteral("p2")), "Fleet wraps");
    // An id that matches no project, as after a deletion, gives the same plain title as no
    // selection at all.
    EXPECT_EQ(phoneTasksTitle(phoneLayoutProjects(), QStringLiteral("gone")), "Tasks");
    EXPECT_EQ(phoneTasksTitle(phoneLayoutProjects(), std::nullopt), "Tasks");
}

TEST(AdminPhoneLayoutRules, TheMorePageHasFinanceForAdministratorsOnly)
{
    // Flattens the sections to one string each, title first and then the item labels, so that a
    // missing section, a moved row or a changed label shows up in a single comparison.
    const auto titles = [](bool admin) {
        QStringList found;
        for (const MobileListSection &section : phoneMoreSections(admin, {})) {
            QStringList items;
            for (const MobileListItem &item : section.items)
                items << item.label;
            found << section.title.value_or(QString()) + QStringLiteral(": ") + items.join(QStringLiteral(", "));
        }
        return found;
    };
    EXPECT_EQ(titles(true), (QStringList{"Operations: Printers, Materials", "Finance: Accounts", "People: Employees, Attendance, Team",
                                         "Business: Clients", "Workspace: Settings"}));
    // Without the administrator flag the whole Finance section goes, title included, while the
    // other four keep their order and rows.
    EXPECT_EQ(titles(false), (QStringList{"Operations: Printers, Materials", "People: Employees, Attendance, Team", "Business: Clients",
                                          "Workspace: Settings"}));
}

// Walks one shell through its tabs while the selected project changes, by the shell's own call and
// by the picker, and checks that the title, the filter and the list follow. The steps build on
// each other: each starts from the tab and selection the previous one left.
TEST_F(AdminShellTest, AtPhoneWidthTheShellShowsFourTabsOverItsState)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    resizeWindow(390, 844);
    MobileTabShell *tabs = shell->phoneLayout()->tabShell();
    EXPECT_EQ(phoneTabLabels(*tabs), (QStringList{"Overview", "Tasks", "Projects", "More"}));
    const MobileTab &more = tabs->tabs().back();
    // The More tab has one glyph for both of its states in each look, so its normal and active
    // icons are compared as a pair.
    EXPECT_EQ((std::array{more.appleIcon, more.appleActiveIcon}), (std::array{AppIcon::EllipsisCircle, AppIcon::EllipsisCircle}));
    EXPECT_EQ((std::array{more.materialIcon, more.materialSelectedIcon}), (std::array{AppIcon::MoreDots, AppIcon::MoreDots}));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/overview_light")).isEmpty());

    shell->selectPhoneTab(1);
    EXPECT_EQ(tabs->index(), 1);
    EXPECT_EQ(shell->phoneLayout()->tasksTitle(), "Tasks");
    // Selecting in the shell, without the picker, must already rename the Tasks tab: p2 turns its
    // title from Tasks into Fleet wraps.
    shell->onProjectSelected(QStringLiteral("p2"));
    EXPECT_EQ(static_cast<MobileTabPage *>(tabs->page(1))->title(), "Fleet wraps");

    shell->phoneLayout()->pickProject();
    // The sheet's options are polled for, because the picker need not be filled when pickProject()
    // returns. Nothing is pinned here, so the projects follow in the order the server sent them.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !optionLabels(*fixture.navigator).isEmpty(); }, 2000));
    EXPECT_EQ(optionLabels(*fixture.navigator), (QStringList{"All projects", "Shop front", "Fleet wraps"}));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/project_picker_light")).isEmpty());
    ASSERT_TRUE(chooseOption(*fixture.navigator, QStringLiteral("All projects")));
    EXPECT_TRUE(oz::test::waitUntil([shell] { return !shell->state().selectedProjectId.has_value(); }, 2000)) << "all projects";
    EXPECT_EQ(static_cast<MobileTabPage *>(tabs->page(1))->title(), "Tasks");
    // A default TaskFilter names no project, so equality here means that no trace of p2 is left in
    // the list's filter.
    EXPECT_EQ(shell->phoneLayout()->taskList()->filter(), TaskFilter{}) << "the list follows the picker";

    // Picking a project refilters the list: its counts are the project's.
    shell->phoneLayout()->pickProject();
    ASSERT_TRUE(oz::test::waitUntil([&] { return !optionLabels(*fixture.navigator).isEmpty(); }, 2000));
    ASSERT_TRUE(chooseOption(*fixture.navigator, QStringLiteral("Shop front")));
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().selectedProjectId == QStringLiteral("p1"); }, 2000));
    EXPECT_EQ(shell->phoneLayout()->taskList()->filter(), TaskFilter{.projectId = QStringLiteral("p1")});
    MobileTaskList *list = phoneTaskList(shell->phoneLayout()->taskList());
    ASSERT_TRUE(list);
    // The 2 comes from the fixture's counts reply, which has two pending tasks for p1; that stage
    // is displayed as Initialized. The emptiness check comes first because first() must not be
    // called on an empty list, which is possible while the list refills.
    ASSERT_TRUE(oz::test::waitUntil([list] { return !firstSection(*list).isEmpty() && firstSection(*list).first() == "Initialized 2"; }, 3000));
    shell->onProjectSelected(QStringLiteral("p2"));
    // The counts reply has no entry for p2, so its filtered list ends in the empty state.
    EXPECT_TRUE(oz::test::waitUntil([list] { return oz::test::isShown(list, "mobileTaskListEmpty"); }, 3000)) << "no task of that project";
    shell->onProjectSelected(std::nullopt);

    shell->selectPhoneTab(3);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/more_light")).isEmpty());
    // The call returns false although it does act: it moves the shell from tab 3 to tab 0. The
    // return value alone does not tell whether anything changed.
    EXPECT_FALSE(tabs->requestBack());
    EXPECT_EQ(shell->state().phoneTab, 0) << "back on another tab shows the first";

    // The back request left the shell on the first tab, so More has to be selected again for the
    // dark picture. The fixture's destructor returns the platform to light.
    setPlatformDark(true);
    shell->selectPhoneTab(3);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/more_dark")).isEmpty());
}

// Follows two pushes in a row, from the More tab to Materials and from there to Reports, and
// checks that the second page is a pushed phone page whose back button names the first.
TEST_F(AdminShellTest, ThePhoneMaterialsPageHostsTheWorkspaceAndItsReportsPushReports)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    resizeWindow(390, 844);
    shell->selectPhoneTab(3);
    // The row is found by its label and not by its position, so a reordered More page does not
    // make the test open something else.
    MobileListRow *materials = nullptr;
    for (MobileListRow *row : shell->phoneLayout()->findChildren<MobileListRow *>())
        if (row->item().label == "Materials")
            materials = row;
    ASSERT_TRUE(materials);
    materials->click();
    DesktopMaterialsManagementScreen *page = nullptr;
    // The condition stores what it finds in page, so once the wait succeeds the pointer is set and
    // needs no second lookup.
    ASSERT_TRUE(oz::test::waitUntil([&] { return (page = fixture.navigator->currentPage()->findChild<DesktopMaterialsManagementScreen *>()) != nullptr; }, 2000));
    EXPECT_TRUE(page->isCompact());
    EXPECT_EQ(fixture.navigator->routeNames().last(), "Materials");
    page->header()->reportsButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->routeNames().last() == "Reports"; }, 2000));
    // The cast checks the frame: Reports must arrive inside a MobilePushedPage, with the screen
    // itself as a descendant, or it would have no phone back button.
    auto *reports = qobject_cast<MobilePushedPage *>(fixture.navigator->currentPage());
    ASSERT_TRUE(reports);
    EXPECT_TRUE(reports->findChild<DesktopReportsScreen *>());
    EXPECT_EQ(reports->findChild<RoleButton *>(QStringLiteral("mobileBack"))->accessibleName(), "Materials") << "back says where it goes";
}

// The page's type is awaited before the route name is read, so the check covers both the content
// of the new page and the name it was pushed under.
TEST_F(AdminShellTest, ThePhoneClientsRowPushesTheClientsDirectory)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    resizeWindow(390, 844);
    shell->selectPhoneTab(3);
    MobileListRow *clients = nullptr;
    for (MobileListRow *row : shell->phoneLayout()->findChildren<MobileListRow *>())
        if (row->item().label == "Clients")
            clients = row;
    ASSERT_TRUE(clients);
    clients->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->currentPage()->findChild<people::ClientsPage *>() != nullptr; }, 2000));
    EXPECT_EQ(fixture.navigator->routeNames().last(), "Clients");
}

// One long pass over the first three tabs. It opens a task from the list, closes it with the
// panel's own back button, then opens a project and ends on the Tasks tab filtered by it. Later
// parts rely on earlier ones having cleared the task selection and picked p2.
TEST_F(AdminShellTest, PhoneTabsShowTheOverviewTheTasksByStageAndTheProjects)
{
    // Scripted before open(), so that the first request for the overview already finds its answer.
    server().route("GET", QStringLiteral("/dashboard/overview"),
                   ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    resizeWindow(390, 844);
    AdminPhoneLayout *phone = shell->phoneLayout();
    ASSERT_TRUE(oz::test::waitUntil([phone] { return phone->findChild<OverviewPage *>() != nullptr; }, 2000)) << "the page once loaded";

    shell->selectPhoneTab(1);
    TaskListView *tasks = phone->taskList();
    MobileTaskList *list = phoneTaskList(tasks);
    ASSERT_TRUE(list);
    // Narrow and compact are separate settings: the phone list is narrow, yet its inputs must not
    // be compact.
    EXPECT_TRUE(tasks->isNarrow());
    EXPECT_FALSE(tasks->inputs().compact) << "no side panel on a phone";
    // Three entries are the header and two task names. The header can be there before the tasks
    // are, so waiting for the header alone would let the comparison below run too early.
    ASSERT_TRUE(oz::test::waitUntil([list] { return firstSection(*list).size() == 3; }, 3000)) << firstSection(*list).join(", ").toStdString();
    EXPECT_EQ(firstSection(*list), (QStringList{"Initialized 2", "Task 1", "Task 2"})) << "the counts' positions, filled by the page in view";
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/tasks_light")).isEmpty());

    // A card opens its task on its own page, shown from the cache at once; closing it clears the selection.
    QListView *taskView = list->view();
    // Row 0 is the section header, so row 1 is the first task. visualRect() is in viewport
    // coordinates, which is why the click goes to the viewport and not to the view.
    QTest::mouseClick(taskView->viewport(), Qt::LeftButton, {}, taskView->visualRect(list->model()->index(1, 0)).center());
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->findChild<MobileTaskDetailPage *>() != nullptr; }, 2000));
    auto *page = fixture.navigator->findChild<MobileTaskDetailPage *>();
    ASSERT_TRUE(page->task());
    EXPECT_EQ(page->task()->id(), 1);
    // The selection is checked in the shell's state and again in the list's inputs, since the list
    // marks the card from its inputs.
    EXPECT_EQ(shell->state().selectedTaskId, std::optional<int>(1));
    EXPECT_EQ(tasks->inputs().selectedTaskId, std::optional<int>(1)) << "the list marks it";
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/task_page_light")).isEmpty());
    // One way back: the panel's own, the pushed page's bar being down while the panel shows.
    auto *frame = qobject_cast<MobilePushedPage *>(page->parentWidget());
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->bar()->isVisible());
    // Both kinds of back button are gathered, by accessible name and by object name, and filtered
    // by visibility: a button on a hidden bar still exists as a child and would otherwise be
    // counted.
    QList<QWidget *> backs;
    for (QWidget *each : frame->findChildren<QWidget *>())
        if (each->isVisible() && (each->accessibleName() == QStringLiteral("Back") || each->objectName() == QStringLiteral("mobileBack")))
            backs.append(each);
    ASSERT_EQ(backs.size(), 1);
    EXPECT_EQ(backs.front()->objectName(), QStringLiteral("panelBack"));
    {
        // The dark look is bound to this block. Pending events run next, so that widgets already
        // on screen take up the new look before their colours are read.
        const PlatformLookScope dark(true);
        QCoreApplication::processEvents();
        // Switched while shown: the tab page's actions below paint in the dark look.
        const QList<RoleButton *> actions = fixture.navigator->findChildren<RoleButton *>(QStringLiteral("mobileBarAction"));
        ASSERT_FALSE(actions.isEmpty());
        // Resolved after the switch to dark, because the same token gives another colour in the
        // light theme. Primary actions are compared with the fixed ink for text on the primary
        // colour instead.
        const QColor slate = ScreenTheme::current()(colours::kInkSlate);
        for (const RoleButton *action : actions)
            EXPECT_EQ(action->look().ink, action->role() == ButtonRole::primary ? QColor::fromRgba(colours::kOnPrimary) : slate);
        // The pushed page and the task's panel on it are one ground.
        const QImage framed = frame->grab().toImage();
        // Compares a point four pixels in from the frame's top right corner with one four pixels
        // in from the page's bottom right corner, mapped into the frame. In a frame 390 wide the
        // first is x 386, y 4. Widget coordinates serve as image pixels here, which holds at a
        // device pixel ratio of 1.
        EXPECT_EQ(framed.pixelColor(frame->width() - 4, 4), framed.pixelColor(page->mapTo(frame, QPoint(page->width() - 4, page->height() - 4))));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/task_page_dark")).isEmpty());
    }
    // The list holds plain widgets, so the button is cast back before the click. Closing must
    // clear the task selection, or the project steps below would start with a task still open.
    qobject_cast<QAbstractButton *>(backs.front())->click();
    EXPECT_TRUE(oz::test::waitUntil([shell] { return !shell->state().selectedTaskId.has_value(); }, 2000));

    // Opening a project selects it and shows its tasks.
    shell->selectPhoneTab(2);
    DesktopProjectsScreen *projects = phone->projectList();
    ASSERT_TRUE(projects);
    // Two rows for two projects: with nothing pinned there is no header row, so row 1 is p2. Once
    // a project is pinned the rows shift, as the pin test shows.
    ASSERT_EQ(projects->model()->rowCount(), 2);
    EXPECT_FALSE(projects->header()->isVisible()) << "no header at phone width";
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/projects_light")).isEmpty());
    ProjectItemsView *projectView = projects->table()->view();
    QTest::mouseClick(projectView->viewport(), Qt::LeftButton, {}, projectView->visualRect(projects->model()->index(1, 0)).center());
    // One click has to do several things: select p2, move from tab 2 to tab 1, retitle that tab
    // and filter its list.
    EXPECT_EQ(shell->state().selectedProjectId, std::optional<QString>(QStringLiteral("p2")));
    EXPECT_EQ(shell->state().phoneTab, 1);
    EXPECT_EQ(static_cast<MobileTabPage *>(phone->tabShell()->page(1))->title(), "Fleet wraps");
    EXPECT_EQ(tasks->filter(), TaskFilter{.projectId = QStringLiteral("p2")});
    // The list is fetched anew in each poll, as it is null until the phone list body shows.
    EXPECT_TRUE(oz::test::waitUntil([tasks] { return phoneTaskList(tasks) && oz::test::isShown(phoneTaskList(tasks), "mobileTaskListEmpty"); }, 2000))
        << "the project has no tasks by the counts";

    {
        const PlatformLookScope dark(true);
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/tasks_dark")).isEmpty());
        // The shell stands on the Tasks tab at this point, so the pictures go to Projects and back
        // before the picker is opened over Tasks.
        shell->selectPhoneTab(2);
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/projects_dark")).isEmpty());
        shell->selectPhoneTab(1);
        phone->pickProject();
        ASSERT_TRUE(oz::test::waitUntil([this] { return !optionLabels(*fixture.navigator).isEmpty(); }, 2000));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/project_picker_dark")).isEmpty());
        // Takes the picker off the navigator without choosing, so the selected project stays as it
        // was.
        fixture.navigator->pop();
    }
}

// Sets the dark look and the phone width before open(), so the page is built dark and narrow from
// the start. The other dark pictures switch a shell that is already showing.
TEST_F(AdminShellTest, ThePhoneOverviewOpenedInTheDark)
{
    server().route("GET", QStringLiteral("/dashboard/overview"),
                   ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
    setPlatformDark(true);
    resizeWindow(390, 844);
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    AdminPhoneLayout *phone = shell->phoneLayout();
    ASSERT_TRUE(oz::test::waitUntil([phone] { return phone->findChild<OverviewPage *>() != nullptr; }, 2000));
    // The page exists before its data does. Finding it is one wait and reaching its content is
    // another; without the second the lookup below could meet a loading state.
    ASSERT_TRUE(oz::test::waitUntil([phone] { return phone->findChild<OverviewPage *>()->shown() == OverviewPage::Shown::content; }))
        << "the page's answer";
    // The reply holds a role and a time but no dashboard content, and that is what leads to the
    // empty state named here.
    const auto *empty = phone->findChild<EmptyState *>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->title(), "No dashboard configured");
    // A picture taken during an animation would differ from run to run.
    ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/overview_dark")).isEmpty());
}

// The phone layout and the workspace each hold an overview page of their own. Going back and forth
// between 390 and 1280 checks that each is laid out for the width at which it shows, not for the
// one at which it was first built.
TEST_F(AdminShellTest, EachOverviewFollowsTheWidthItIsShownAt)
{
    server().route("GET", QStringLiteral("/dashboard/overview"),
                   ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
    // Opened at phone width: the workspace's overview is first laid out narrow.
    resizeWindow(390, 844);
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    // Searches below one root, so the phone's overview is not taken for the workspace's. A null
    // root gives null, which lets the waits below poll a part that is not there yet.
    const auto overviewIn = [](QWidget *root) {
        const QList<OverviewPage *> pages = root ? root->findChildren<OverviewPage *>() : QList<OverviewPage *>();
        return pages.isEmpty() ? nullptr : pages.front();
    };
    // The first pass starts at 390 already, so its first resize changes nothing. The second pass
    // arrives from 1280, and thus covers the return from desktop to phone.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        resizeWindow(390, 844);
        ASSERT_TRUE(oz::test::waitUntil([&] { return overviewIn(shell->phoneLayout()) && overviewIn(shell->phoneLayout())->shown() == OverviewPage::Shown::content; }, 3000));
        EXPECT_TRUE(overviewIn(shell->phoneLayout())->isNarrow()) << "the phone tab's overview";
        ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_FALSE(snapshot(&fixture.window, "phone/overview_after_desktop_" + suffix).isEmpty());
        resizeWindow(1280, 800);
        OverviewPage *wide = overviewIn(shell->workspace());
        ASSERT_TRUE(wide);
        ASSERT_TRUE(oz::test::waitUntil([&] { return wide->shown() == OverviewPage::Shown::content; }, 3000));
        // Runs the events still queued after the content arrived, so the header's layout has
        // settled before its width mode is read.
        QApplication::processEvents();
        EXPECT_FALSE(wide->isNarrow()) << "coming back at 1280 shows the wide header";
        EXPECT_TRUE(wide->findChild<PullToRefresh *>()) << "with pull-to-refresh and F5";
        ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_FALSE(snapshot(&fixture.window, "shell/overview_after_phone_" + suffix).isEmpty());
    }
}

// Narrowed, widened and narrowed again, the window's Refresh key reloads the phone Overview tab
// once, and a pull of the tab does the same.
TEST_F(AdminShellTest, ThePhoneOverviewTabReloadsOnTheRefreshKeyAndOnAPullAfterWidthChanges)
{
    // Requests are counted on this path throughout the test: one more after the key, two more
    // after the pull.
    server().route("GET", QStringLiteral("/dashboard/overview"),
                   ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
    resizeWindow(1280, 720);
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    // Gives the page when it has its content and is visible, otherwise null. A page hidden by the
    // wide layout therefore does not pass for the tab's own.
    const auto phoneOverview = [shell] {
        OverviewPage *page = shell->phoneLayout() ? shell->phoneLayout()->findChild<OverviewPage *>() : nullptr;
        return page && page->shown() == OverviewPage::Shown::content && page->isVisible() ? page : nullptr;
    };
    // The window goes from 1280 to 600, back to 1280 and to 600 again. A key handler left behind
    // by an earlier layout would show up as a second reload further down.
    for (const int width : {600, 1280, 600})
        resizeWindow(width, 720);
    ASSERT_TRUE(oz::test::waitUntil([&] { return phoneOverview() != nullptr; }, 3000));
    // Lets loads started by the width changes finish first, so they are part of the starting count
    // and are not mistaken for the key's reload.
    oz::test::runUntilIdle();
    const int before = requestsTo(QStringLiteral("/dashboard/overview"));
    fixture.window.activateWindow();
    // Qt does not trigger window shortcuts in an inactive window, so the key press has to wait for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.window));
    // Asks the platform for its Refresh keys instead of fixing one, and presses the first. A
    // platform without a binding stops the test here.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Refresh);
    ASSERT_FALSE(keys.isEmpty());
    // A real key press goes to the widget with the focus; the window stands in when nothing has
    // it.
    QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : &fixture.window;
    QTest::keyClick(focused, keys.front()[0].key(), keys.front()[0].keyboardModifiers());
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo(QStringLiteral("/dashboard/overview")) == before + 1; }, 3000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return phoneOverview() != nullptr; }, 3000));
    // The wait above ends at the first new request. Running until idle gives a second, unwanted
    // one the time to appear before the count is compared again.
    oz::test::runUntilIdle();
    EXPECT_EQ(requestsTo(QStringLiteral("/dashboard/overview")), before + 1) << "one reload for one key";

    auto *scroll = phoneOverview()->findChild<QAbstractScrollArea *>(QStringLiteral("overviewScroll"));
    ASSERT_TRUE(scroll);
    // Sends as many wheel notches as it takes to reach the trigger, rounded up. With a trigger of
    // 100 and 30 for each notch, four would be sent, as three reach only 90.
    for (int pulled = 0; pulled < PullToRefresh::kTrigger; pulled += PullToRefresh::kPullPerNotch) {
        // A positive vertical angle of 120 is one notch upwards; at the top of the page, where
        // there is nothing left to scroll, it counts as a pull.
        QWheelEvent wheel(QPointF(20, 20), scroll->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &wheel);
    }
    EXPECT_TRUE(oz::test::waitUntil([&] { return requestsTo(QStringLiteral("/dashboard/overview")) == before + 2; }, 3000))
        << "a full pull of the tab";
}

// The first two projects are fixed and the rest are numbered from p3, so 5003 ends with p5003
// named Project 5003. A count below 2 still gives two projects, so callers pass 2 or more.
tk::Json phoneProjects(int count)
{
    tk::Json list = tk::Json::array({projectJson("p1", "Crumb & Co. Bakery Fit-out"), projectJson("p2", "Fleet wraps")});
    for (int i = 3; i <= count; ++i)
        list.push_back(projectJson("p" + std::to_string(i), "Project " + std::to_string(i)));
    return list;
}

// The shell at phone width over that many projects, and its Tasks tab's project picker.
class PhonePickerTest : public AdminShellTest
{
protected:
    // The reply is replaced before open(). That suffices, because the fixture's route reads
    // projectsReply when the request arrives, not when the route is set up.
    AdminDesktopDashboardScreen *openOver(int projects)
    {
        projectsReply = ScriptedReply::json(200, bodyOf(phoneProjects(projects)));
        resizeWindow(390, 844);
        return open();
    }
    // Opens the picker and waits for its options: "All projects", then each project.
    [[nodiscard]] bool pick(AdminDesktopDashboardScreen &shell, int projects) const
    {
        shell.selectPhoneTab(1);
        shell.phoneLayout()->pickProject();
        // The entry for all projects adds one to the size, so 2 projects make 3 options. Waiting
        // for the animations as well means the sheet is at rest before it is pictured or tapped.
        return oz::test::waitUntil([&] { return optionLabels(*fixture.navigator).size() == projects + 1; }, 3000) &&
               waitForAnimationsToEnd(fixture.window);
    }
};

// Qt reads a single ampersand in a button's text as the mark of a shortcut letter, and hides it. A
// project name containing one goes through the picker and the back button here, in both looks, and
// must come out unchanged.
TEST_F(PhonePickerTest, TextsFromTheServerAreNeverReadAsMnemonics)
{
    AdminDesktopDashboardScreen *shell = openOver(2);
    ASSERT_TRUE(shell);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        ASSERT_TRUE(pick(*shell, 2));
        // Index 0 is the entry for all projects, so the named project is at 1. value() gives an
        // empty string when the index is out of range, so a short list fails the comparison
        // instead of stopping the program.
        EXPECT_EQ(optionLabels(*fixture.navigator).value(1), "Crumb & Co. Bakery Fit-out");
        EXPECT_FALSE(snapshot(&fixture.window, "phone/project_picker_ampersand_" + suffix).isEmpty());
        ASSERT_TRUE(chooseOption(*fixture.navigator, QStringLiteral("Crumb & Co. Bakery Fit-out")));
        ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().selectedProjectId == QStringLiteral("p1"); }, 2000));

        shell->phoneLayout()->openTask(1, QStringLiteral("p1"));
        // A depth of 2 is the shell with the task page on top; the wait for 1 further down means
        // the page has gone.
        ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->depth() == 2; }, 2000));
        const auto *back = fixture.navigator->findChild<RoleButton *>(QStringLiteral("mobileBack"));
        ASSERT_TRUE(back) << "the back button shows its label as written";
        // The back button takes its name from the Tasks tab's title, which is the name of the
        // project selected just before.
        EXPECT_EQ(back->accessibleName(), "Crumb & Co. Bakery Fit-out");
        EXPECT_TRUE(back->shortcut().isEmpty()) << "no Alt shortcut made of the name";
        EXPECT_FALSE(snapshot(&fixture.window, "phone/back_label_ampersand_" + suffix).isEmpty());
        fixture.navigator->pop();
        ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->depth() == 1; }, 2000));
        // Clears the project so that the dark pass starts as the light one did. With p1 still
        // selected, the wait after choosing it would succeed without the choice having done
        // anything.
        shell->onProjectSelected(std::nullopt);
    }
}

// Opens the picker over 5003 projects, which makes 5004 options, and checks that rows are really
// laid out and that the last one can be chosen.
TEST_F(PhonePickerTest, TheProjectPickerOfALargeOrganizationShowsItsProjects)
{
    AdminDesktopDashboardScreen *shell = openOver(5003);
    ASSERT_TRUE(shell);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const PlatformLookScope look(dark);
        ASSERT_TRUE(pick(*shell, 5003));
        const QListView *list = optionsList(*fixture.navigator);
        EXPECT_GT(list->height(), 300) << "the options fill the window's room, not an empty sheet";
        // A point near the top left corner has a valid index only if a row is laid out there. The
        // height check alone would also pass for a tall but empty list.
        EXPECT_TRUE(list->indexAt(QPoint(10, 10)).isValid()) << "rows on screen";
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/project_picker_5003_") + (dark ? "dark" : "light")).isEmpty());
        // The last project lies far below the part of the list in view, so choosing it also covers
        // options that are not on screen.
        ASSERT_TRUE(chooseOption(*fixture.navigator, QStringLiteral("Project 5003")));
        ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().selectedProjectId == QStringLiteral("p5003"); }, 2000));
        shell->onProjectSelected(std::nullopt);
    }
}

TEST_F(AdminShellTest, APinTapOnAProjectRowPinsItWithoutOpeningIt)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    resizeWindow(390, 844);
    shell->selectPhoneTab(2);
    DesktopProjectsScreen *projects = shell->phoneLayout()->projectList();
    ASSERT_TRUE(projects);
    ProjectItemsView *view = projects->table()->view();
    // The click lands inside the row but on its pin. A click elsewhere in a row selects the
    // project and moves to the Tasks tab, which is what the two checks after the wait rule out.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->pinButtonRect(projects->model()->index(0, 0)).center());
    EXPECT_TRUE(oz::test::waitUntil([shell] { return shell->state().pinnedProjectIds.contains(QStringLiteral("p1")); }, 3000));
    EXPECT_FALSE(shell->state().selectedProjectId.has_value());
    EXPECT_EQ(shell->state().phoneTab, 2);
    // The shell's state and the projects screen hold the pinned ids separately, so the screen gets
    // its own wait before its rows are read.
    ASSERT_TRUE(oz::test::waitUntil([projects] { return projects->pinnedIds() == QStringList{QStringLiteral("p1")}; }));
    // Pinning adds a header at row 0, which moves p1 from row 0 to row 1.
    EXPECT_EQ(projects->model()->rowAt(1)->project->id(), "p1") << "under the Pinned header";
    EXPECT_TRUE(projects->model()->rowAt(1)->pinned);
    EXPECT_EQ(ScreenFlowFixture::toast(), "Project pinned");
}

} // namespace
} // namespace oz::test
