/*
 * Exercises the projects page as a whole: tabs, search and priority filter, empty states, list and
 * grid modes, row menus, pins and projects under deletion. The tests open the page with a given
 * set of projects, act through its widgets and read the result from its query, its model, the
 * geometry on screen or the stored preferences. Two lists in the fixture, opened and pinned,
 * collect what the page asks to be opened or pinned. Since the page follows its providers, changes
 * made through them are mostly waited for rather than read at once.
 */
#include "screens/projects/desktop_projects_screen.h"

#include "core/theme/theme_tokens.h"
#include "providers/project_provider.h"
#include "providers/projects_view_mode_provider.h"
#include "providers/task_provider.h"
#include "screens/projects/priority_picker.h"
#include "screens/projects/project_card_delegate.h"
#include "screens/projects/project_grid.h"
#include "screens/projects/projects_empty_state.h"
#include "screens/projects/projects_header.h"
#include "screens/projects/projects_toolbar.h"
#include "screens/projects/text_link.h"
#include "screens/projects/workspace_tab.h"
#include "tests/app/screens/projects/projects_screen_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <QClipboard>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>

namespace oz::test {
namespace {

// Puts each count at the place given by the filter's enum value: active, all, completed. This
// needs the values to run from 0 to 2. A tab that has no count gives -1, which cannot be mistaken
// for a count of zero.
std::array<int, 3> tabCounts(const DesktopProjectsScreen &page)
{
    std::array<int, 3> counts{};
    for (ProjectFilter filter : kProjectFilters)
        counts[std::size_t(filter)] = page.toolbar()->tab(filter)->count().value_or(-1);
    return counts;
}

TEST_F(ProjectsScreenTest, TheQuietActiveTabInvitesToAllAndClearingFiltersKeepsTheTab)
{
    // Both of its two tasks are done, so the project counts as completed and the active tab, on
    // which the page opens, has nothing to show.
    open({{.id = "p1", .name = "Shop front", .tasksCount = 2, .tasksCompletedCount = 2}});
    ASSERT_TRUE(oz::test::isShown(page, "projectsEmptyState"));
    EXPECT_EQ(page->emptyState()->look().title, "No active projects");
    EXPECT_EQ(page->emptyState()->look().link, ProjectsEmptyLook::Link::viewAll);
    QTest::mouseClick(page->findChild<TextLink *>(QStringLiteral("viewAllProjects")), Qt::LeftButton);
    EXPECT_EQ(page->query().tab, ProjectFilter::all);
    EXPECT_FALSE(oz::test::isShown(page, "projectsEmptyState"));

    // No project is called that, so the list is empty again, this time because of a filter on the
    // tab for all projects.
    QTest::keyClicks(page->toolbar()->searchField(), "banner");
    ASSERT_TRUE(oz::test::isShown(page, "projectsEmptyState"));
    EXPECT_EQ(page->emptyState()->look(), projectsEmptyLook({.tab = ProjectFilter::all, .search = "banner"}));
    EXPECT_EQ(page->emptyState()->look().title, "No matching projects");
    QTest::mouseClick(page->findChild<TextLink *>(QStringLiteral("clearFilters")), Qt::LeftButton);
    // Clearing drops the search but not the tab; a full reset would have led back to the active
    // tab.
    EXPECT_EQ(page->query(), (ProjectQuery{.tab = ProjectFilter::all}));
    EXPECT_TRUE(page->toolbar()->searchField()->text().isEmpty());
    EXPECT_FALSE(oz::test::isShown(page, "projectsEmptyState"));
}

TEST_F(ProjectsScreenTest, EmptyStatesByTabAndFilters)
{
    struct Case {
        const char *name;
        ProjectQuery query;
        const char *title;
        ProjectsEmptyLook::Link link;
    };
    // An empty query is the active tab without filters, the one case with a title of its own and a
    // link to all projects. Once a search or a priority is set, the link offers to clear it. The
    // other tabs without filters have nothing to clear and so show no link.
    for (const Case &row : {Case{"quiet_active", {}, "No active projects", ProjectsEmptyLook::Link::viewAll},
                            Case{"all_no_filters", {.tab = ProjectFilter::all}, "No matching projects", ProjectsEmptyLook::Link::none},
                            Case{"completed_no_filters", {.tab = ProjectFilter::completed}, "No matching projects", ProjectsEmptyLook::Link::none},
                            Case{"active_priority", {.priority = PriorityChoice::low}, "No matching projects", ProjectsEmptyLook::Link::clearFilters},
                            Case{"completed_search", {.tab = ProjectFilter::completed, .search = "x"}, "No matching projects",
                                 ProjectsEmptyLook::Link::clearFilters}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(projectsEmptyLook(row.query).title, row.title);
        EXPECT_EQ(projectsEmptyLook(row.query).link, row.link);
    }
}

TEST_F(ProjectsScreenTest, TabCountsFollowTheSearchAndPriorityButTheTotalDoesNot)
{
    open({{.id = "a", .name = "Alpha"},
          {.id = "b", .name = "Banner", .priority = 2, .tasksCount = 3, .tasksCompletedCount = 3},
          {.id = "c", .name = "Canopy", .priority = 3, .clients = {{"k", "Banner Bros"}}}});
    // Banner has 3 of 3 tasks done and is completed; Alpha and Canopy are active. That makes 2
    // active, 3 in all and 1 completed.
    EXPECT_EQ(tabCounts(*page), (std::array<int, 3>{2, 3, 1}));
    EXPECT_EQ(page->header()->countPill()->text(), "3");
    QTest::keyClicks(page->toolbar()->searchField(), "banner");
    // Banner matches by its own name and Canopy through its client "Banner Bros", while Alpha
    // drops out: 1 active, 2 in all, 1 completed.
    EXPECT_EQ(tabCounts(*page), (std::array<int, 3>{1, 2, 1}));
    EXPECT_EQ(idsOf(page->sections().others), QStringList{"c"}) << "a client's name alone matches";
    page->toolbar()->priorityPicker()->openList();
    ASSERT_TRUE(page->toolbar()->priorityPicker()->list());
    page->toolbar()->priorityPicker()->list()->choose(QString::number(int(PriorityChoice::high)));
    EXPECT_EQ(page->query().priority, PriorityChoice::high);
    // Banner has priority 2 and Canopy 3, and the high choice takes in both, so the counts stay as
    // the search left them.
    EXPECT_EQ(tabCounts(*page), (std::array<int, 3>{1, 2, 1}));
    EXPECT_EQ(page->header()->countPill()->text(), "3");
    page->selectTab(ProjectFilter::completed);
    EXPECT_EQ(idsOf(page->sections().others), QStringList{"b"});
    // Changing the tab changes the rows but not the counts, as each tab counts for itself.
    EXPECT_EQ(tabCounts(*page), (std::array<int, 3>{1, 2, 1}));
}

TEST_F(ProjectsScreenTest, TheStoredModeOpensTheGridOnlyForGrid)
{
    struct Case {
        const char *name;
        std::optional<std::string> stored;
        ProjectsViewMode mode;
    };
    for (const Case &row : {Case{"list", "list", ProjectsViewMode::list}, Case{"other", "tiles", ProjectsViewMode::list},
                            Case{"none", std::nullopt, ProjectsViewMode::list}, Case{"grid", "grid", ProjectsViewMode::grid}}) {
        // An unknown word and a missing entry both have to end in the list, so the last one erases
        // the key instead of storing some value.
        SCOPED_TRACE(row.name);
        // Each opening reads the store again: first a grid, so that the table below is the read's.
        fixture.transport.host.preferences()["ozmira.projects.view_mode"] = "grid";
        open({{.id = "p1", .name = "Shop front"}});
        ASSERT_TRUE(oz::test::waitUntil([&] { return page->viewMode() == ProjectsViewMode::grid; }));
        // The page has to go before the store is changed, so that the next opening reads the new
        // value.
        fixture.navigator->pop();
        if (row.stored)
            fixture.transport.host.preferences()["ozmira.projects.view_mode"] = *row.stored;
        else
            fixture.transport.host.preferences().erase("ozmira.projects.view_mode");
        open({{.id = "p1", .name = "Shop front"}});
        ASSERT_TRUE(oz::test::waitUntil([&] { return page->viewMode() == row.mode; }));
        // The grid pointer can be null while the list is shown, so it is tested before the
        // visibility.
        EXPECT_EQ(page->grid() != nullptr && page->grid()->isVisible(), row.mode == ProjectsViewMode::grid);
        fixture.navigator->pop();
    }
}

TEST_F(ProjectsScreenTest, SwitchingTheModeStoresIt)
{
    open({{.id = "p1", .name = "Shop front"}});
    QTest::mouseClick(page->header()->gridToggle(), Qt::LeftButton);
    EXPECT_EQ(fixture.container.read(projectsViewModeProvider), ProjectsViewMode::grid) << "at once, before it is stored";
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->viewMode() == ProjectsViewMode::grid; }));
    // value() falls back to an empty text while nothing is stored, so the polling can begin before
    // the write has happened.
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.transport.host.preferences().value("ozmira.projects.view_mode", "") == "grid"; }));
    EXPECT_TRUE(page->grid()->isVisible());
    QTest::mouseClick(page->header()->listToggle(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.transport.host.preferences().value("ozmira.projects.view_mode", "") == "list"; }));
    // The stored word and the page's mode follow the click separately, hence one wait for each.
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->viewMode() == ProjectsViewMode::list; }));
    EXPECT_TRUE(page->table()->isVisible());
}

// The cards are sized so that a line holds a number of them: the line holds that many, at the
// program's width and narrower, and the next card starts the next line.
TEST_F(ProjectsScreenTest, EachLineOfTheGridHoldsAsManyCardsAsItIsSizedFor)
{
    std::vector<ProjectSpec> projects;
    for (int index = 1; index <= 8; ++index)
        projects.push_back({.id = "p" + std::to_string(index), .name = "Project " + std::to_string(index)});
    open(projects);
    QTest::mouseClick(page->header()->gridToggle(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->grid() && page->grid()->isVisible(); }));
    for (const int width : {1280, 1060, 760}) {
        SCOPED_TRACE(width);
        page->window()->resize(width, 720);
        // Resizing the window reaches the viewport only through the layout, so the cards are
        // measured after the viewport fits the window and the pending events have run.
        ASSERT_TRUE(oz::test::waitUntil([&] { return page->grid()->viewport()->width() < width && page->grid()->viewport()->width() > 0; }));
        QCoreApplication::processEvents();
        ProjectGrid *grid = page->grid();
        // The column count comes from the same sizing the delegate offers, so the test adapts to
        // each width instead of fixing numbers.
        const int columns = ProjectCardDelegate::tilesFor(grid->viewport()->width()).columns;
        // With a single column there would be no neighbours to compare. At the other end, the
        // eight projects must fill a line and leave one card over, which works for up to seven
        // columns.
        ASSERT_GT(columns, 1);
        const QRect first = grid->cardRect(indexOf(QStringLiteral("p1")));
        for (int place = 2; place <= columns; ++place)
            EXPECT_EQ(grid->cardRect(indexOf(QStringLiteral("p%1").arg(place))).top(), first.top()) << "card " << place;
        // With three columns, for example, p1 to p3 share one top edge, p4 lies lower, and p3
        // still ends within the viewport.
        EXPECT_GT(grid->cardRect(indexOf(QStringLiteral("p%1").arg(columns + 1))).top(), first.top());
        EXPECT_LE(grid->cardRect(indexOf(QStringLiteral("p%1").arg(columns))).right(), grid->viewport()->width());
    }
}

TEST_F(ProjectsScreenTest, AProjectBeingDeletedIsDimmedSpinsAndTakesNoClick)
{
    // The request gets no answer, so the project stays under deletion for the whole test.
    server().route("DELETE", QStringLiteral("/projects/p1"), ScriptedReply::silent());
    open({{.id = "p1", .name = "Shop front"}, {.id = "p2", .name = "Fleet wraps"}});
    // Started without waiting for its end, since the end depends on an answer that does not come.
    tk::launch(page, fixture.container.notifier(projectNotifierProvider).requestDeletion(QStringLiteral("p1")));
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->model()->projectItem(QStringLiteral("p1"))->deleting; }));
    EXPECT_FALSE(page->model()->projectItem(QStringLiteral("p2"))->deleting);
    EXPECT_TRUE(rows()->isInMotion()) << "the spinner turns";

    const QRect row = rows()->visualRect(indexOf(QStringLiteral("p1")));
    QTest::mouseMove(rows()->viewport(), row.center());
    EXPECT_EQ(rows()->viewport()->cursor().shape(), Qt::WaitCursor);
    QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {}, row.center());
    // The pin button lies inside the row and has its own action, so it is tried apart from the row
    // itself.
    QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {}, rows()->pinButtonRect(indexOf(QStringLiteral("p1"))).center());
    EXPECT_FALSE(rightClick(rows(), QStringLiteral("p1")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(pinned.isEmpty());

    // The row's bar turns red, washed out as the whole row shows at 45 %.
    const QColor bar = page->grab().toImage().pixelColor(rows()->viewport()->mapTo(page, QPoint(1, row.center().y())));
    const QColor red = QColor::fromRgba(colours::kDanger);
    // Over white, a colour shown at 45 % keeps its hue, while the gap between its strongest and
    // weakest channel shrinks to 45 %. With the strongest channel near full, the HSV saturation
    // shrinks by about the same factor; the tolerances take up the rest.
    EXPECT_NEAR(bar.hsvHue(), red.hsvHue(), 3);
    EXPECT_NEAR(bar.hsvSaturationF(), 0.45 * red.hsvSaturationF(), 0.05);

    // The other project still opens.
    QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {}, rows()->visualRect(indexOf(QStringLiteral("p2"))).center());
    EXPECT_EQ(opened, QStringList{"p2"});
}

TEST_F(ProjectsScreenTest, TheRowMenuOffersDeleteOnlyForProjectsWithoutTasks)
{
    // The one task loaded here belongs to p2, whose own data below gives no task count. It has to
    // be loaded before the menus are opened.
    server().route("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tk::Json::array({taskJson(7, "pending", "p2")}))));
    waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    open({{.id = "p1", .name = "Shop front"}, {.id = "p2", .name = "Fleet wraps"}, {.id = "p3", .name = "Signage", .tasksCount = 2}});
    struct Case {
        const char *project;
        QStringList texts;
    };
    // Having tasks is known from two sides: p2 has a loaded task but no count, p3 a count of 2 but
    // no loaded task. Either is enough to turn Delete off, and only p1, with neither, can be
    // deleted.
    for (const Case &row : {Case{"p1", {"Open project", "Pin to sidebar", "Copy project ID", "---", "Delete project"}},
                            Case{"p2", {"Open project", "Pin to sidebar", "Copy project ID", "---", "Delete (has tasks) (off)"}},
                            Case{"p3", {"Open project", "Pin to sidebar", "Copy project ID", "---", "Delete (has tasks) (off)"}}}) {
        SCOPED_TRACE(row.project);
        ChoiceMenu *menu = rightClick(rows(), QString::fromLatin1(row.project));
        ASSERT_TRUE(menu);
        EXPECT_EQ(menuTexts(*menu), row.texts);
        // Each menu is closed and the events are run before the next right click, so that the next
        // round does not meet the old menu.
        menu->close();
        QCoreApplication::processEvents();
    }
    ChoiceMenu *hasTasks = rightClick(rows(), QStringLiteral("p2"));
    hasTasks->choose(QStringLiteral("delete_id"));
    EXPECT_TRUE(hasTasks->isVisible()) << "a disabled entry cannot be chosen";
    hasTasks->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fixture.waitForRoutes({"/projects"})) << "no dialog for a project with tasks";

    // The "More" button opens the same menu; its entries act.
    QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {}, rows()->moreButtonRect(indexOf(QStringLiteral("p1"))).center());
    // The button leads to the menu that the page itself keeps, so it is reached through the page
    // and not through rightClick.
    ASSERT_TRUE(page->openMenu());
    page->openMenu()->choose(QStringLiteral("copy_id"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "p1");
    EXPECT_EQ(ScreenFlowFixture::toast(), "Project ID copied");
    rightClick(rows(), QStringLiteral("p3"))->choose(QStringLiteral("open"));
    EXPECT_EQ(opened, QStringList{"p3"});
    rightClick(rows(), QStringLiteral("p2"))->choose(QStringLiteral("toggle_pin"));
    EXPECT_EQ(pinned, QStringList{"p2"});
    // The fixture hears of the pin request at once, but the page's own pins follow later, and the
    // menu text depends on those.
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->pinnedIds() == QStringList{"p2"}; }));
    EXPECT_EQ(menuTexts(*rightClick(rows(), QStringLiteral("p2"))).at(1), "Unpin from sidebar");
    page->openMenu()->close();
}

TEST_F(ProjectsScreenTest, AChoiceForAProjectThatLeftIsDropped)
{
    open({{.id = "p1", .name = "Shop front"}, {.id = "p2", .name = "Fleet wraps"}});
    ChoiceMenu *menu = rightClick(rows(), QStringLiteral("p1"));
    ASSERT_TRUE(menu);
    // The menu for p1 is still open when the list is replaced by one without it. The choice must
    // be looked up again at that moment, find no p1 and open nothing.
    page->setProjects(makeProjects({{.id = "p2", .name = "Fleet wraps"}}));
    menu->choose(QStringLiteral("open"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ProjectsScreenTest, PinnedProjectsFormTheirSectionOnlyWhenShown)
{
    fixture.transport.host.preferences()["pinned_project_ids"] = tk::Json::array({"p3", "p1"});
    // The pins are loaded before the page opens, so its first rows already take them into account.
    waitForTask(fixture.container.notifier(pinnedProjectsNotifierProvider).load());
    open({{.id = "p1", .name = "Shop front", .priority = 1},
          {.id = "p2", .name = "Fleet wraps"},
          {.id = "p3", .name = "Signage", .priority = 2, .tasksCount = 1, .tasksCompletedCount = 1}});
    QStringList items;
    for (const ProjectListItem &item : page->model()->rows())
        items.append(item.isHeader() ? QStringLiteral("#%1").arg(item.count) : item.project->id());
    // A header is written as "#" and its count. On the active tab p1 is the one pinned project
    // shown and p2 the one other; p3 has its only task done and belongs to the completed tab.
    EXPECT_EQ(items, (QStringList{"#1", "p1", "#1", "p2"})) << "the completed pin is not shown on Active";
    page->selectTab(ProjectFilter::completed);
    items.clear();
    for (const ProjectListItem &item : page->model()->rows())
        items.append(item.isHeader() ? QStringLiteral("#%1").arg(item.count) : item.project->id());
    EXPECT_EQ(items, (QStringList{"#1", "p3"})) << "only pinned: no All projects header";
    // Changing the store alone does not reach the page; the load below brings the new pins in.
    fixture.transport.host.preferences()["pinned_project_ids"] = tk::Json::array({"p3"});
    page->selectTab(ProjectFilter::incomplete);
    waitForTask(fixture.container.notifier(pinnedProjectsNotifierProvider).load());
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->pinnedIds() == QStringList{"p3"}; })) << "the page follows the pins";
    // p3 is now the only pin and is not shown on the active tab, so p1 and p2 stand there as two
    // plain rows.
    EXPECT_EQ(page->model()->rowCount(), 2) << "no pinned project shown: no headers";
    EXPECT_FALSE(page->model()->rowAt(0)->isHeader());
}

} // namespace
} // namespace oz::test
