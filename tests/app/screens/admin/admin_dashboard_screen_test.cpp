/*
 * Opens the administrator dashboard over the loopback server and checks what a user would see: the
 * figures, the sections, the search and the new project sheet. A test sets the fixture's JSON
 * lists before opening the page, since the server builds its replies from them when asked. open()
 * returns once the requests have been seen, which can be before the page has drawn the answers, so
 * tests on filled lists wait for the expected text first. Labels are read by object name, and the
 * page is the fixture's own pointer, which the first visit test sets itself.
 */
#include "components/dashboard/dash_card_list.h"
#include "screens/admin/admin_dashboard_parts.h"
#include "screens/admin/admin_project_card.h"
#include "screens/admin/admin_search_results.h"
#include "screens/admin/admin_search_view.h"
#include "providers/printer_provider.h"
#include "screens/projects/add_project_screen.h"
#include "tests/app/screens/admin/admin_dashboard_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <toolkit/async/launch.h>

namespace oz::test {
namespace {

TEST_F(AdminDashboardTest, EmptyListsGiveZeroFiguresAndEveryStatusInTheLegend)
{
    open();
    // open() waits for tasks, projects and printers but not for the members, so that request is
    // checked here.
    EXPECT_TRUE(asked(QStringLiteral("/organizations/members")));
    EXPECT_EQ(texts("adminKpiValue"), (QStringList{"0", "0/0", "0", "0"}));
    EXPECT_TRUE(texts("adminKpiTrend").join(QLatin1Char('|')).contains(QStringLiteral("None operational")));
    const QStringList legend = texts("adminLegendEntry");
    // Statuses without tasks stay in the legend with a count of zero, whereas the bar draws no
    // segment for them.
    ASSERT_EQ(legend.size(), 18);
    EXPECT_TRUE(std::ranges::all_of(legend, [](const QString &entry) { return entry.endsWith(QStringLiteral("(0)")); }));
    EXPECT_EQ(page->findChild<AdminSegmentBar *>()->segmentsDrawn(), 0);
}

TEST_F(AdminDashboardTest, SectionsShowTheHeldLists)
{
    // Task 3 was planned for 08:00 and really started at 11:59. Both times are before noon, so it
    // belongs to the morning group either way.
    tasks = tk::Json::array({withFields(taskJson(1, "completed"), {{"dueDate", "2025-03-15T09:00:00"}}), taskJson(2, "paused"),
                             withFields(taskJson(3, "printing"), {{"productionStartTime", "2025-03-15T08:00:00"},
                                                                  {"actualProductionStartTime", "2025-03-15T11:59:00"}})});
    projects = tk::Json::array({projectJson({.id = "p1", .name = "Spring", .tasks = {1, 2}}), projectJson({.id = "p2", .name = "Empty"})});
    // Printer 0 is in maintenance and also holds task 9; the other four are active and idle. That
    // gives 4/5 in the figures, and printer 0 counts under both Busy and Maint.
    for (int i = 0; i < 5; ++i)
        printers.push_back(printerJson("pr" + std::to_string(i), i == 0 ? "maintenance" : "active", i == 0 ? std::optional<int>(9) : std::nullopt));
    members = tk::Json::array({{{"id", "m1"}, {"name", "Ann Lee Ray"}, {"role", "admin"}, {"createdAt", "2024-01-01T00:00:00Z"}}});
    open();
    const QStringList figures{"2", "4/5", "1", "1"};
    EXPECT_TRUE(oz::test::waitUntil([&] { return texts("adminKpiValue") == figures; }, 5000)) << texts("adminKpiValue").join(' ').toStdString();
    // Five printers are held but four pills are shown, and the first of them is printer 0, as in
    // the server's order.
    EXPECT_EQ(texts("adminPrinterPill").size(), 4);
    EXPECT_EQ(texts("adminPrinterPill").first(), QStringLiteral("Maintenance"));
    EXPECT_EQ(texts("adminFleetStat_Busy"), QStringList{"1"});
    EXPECT_EQ(texts("adminFleetStat_Maint."), QStringList{"1"});
    EXPECT_EQ(texts("adminAvatar"), QStringList{"AL"});
    EXPECT_EQ(texts("adminRolePill"), QStringList{"Admin"});
    const auto cards = page->findChildren<AdminProjectCard *>();
    ASSERT_EQ(cards.size(), 2);
    // The project has task 1, completed, and task 2, paused, so half of it is done.
    EXPECT_EQ(shownLabel(cards[0], "adminProjectPercent"), QStringLiteral("50%"));
    EXPECT_TRUE(shownLabel(cards[1], "adminProjectFooter").endsWith(QStringLiteral("0 tasks")));
    const QStringList groups = texts("adminScheduleGroup");
    ASSERT_EQ(groups.size(), 1);
    EXPECT_TRUE(groups[0].endsWith(QStringLiteral("MORNING")));
    // No printer holds task 3, so the schedule falls back to the loading text. value(0) gives an
    // empty string when there is no label, which fails the check without reading past the list.
    EXPECT_TRUE(texts("adminSchedulePrinter").value(0).contains(QStringLiteral("Loading Printer...")));
}

// A new user's first visit, right after sign-in: nothing is held yet, so the page opens on zero
// figures and no project cards, and fills in as each list arrives, each asked for once.
TEST_F(AdminDashboardTest, OnTheFirstVisitTheFiguresStartAtZeroAndFillInAsTheListsArrive)
{
    tasks = tk::Json::array({withFields(taskJson(1, "completed"), {{"dueDate", "2025-03-15T09:00:00"}}), taskJson(2, "paused")});
    projects = tk::Json::array({projectJson({.id = "p1", .name = "Spring", .tasks = {1, 2}}), projectJson({.id = "p2", .name = "Empty"})});
    printers.push_back(printerJson("pr1", "active"));
    members = tk::Json::array({{{"id", "m1"}, {"name", "Ann Lee Ray"}, {"role", "admin"}, {"createdAt", "2024-01-01T00:00:00Z"}}});
    // The steps of open() are repeated without its waiting, which would let the answers in before
    // the zero state could be read.
    fixture.window.resize(1280, 720);
    fixture.window.show();
    page = new AdminDashboardScreen(fixture.container.ref());
    (void)fixture.navigator->push(page, QStringLiteral("/admin"));
    // Read straight after the push, with no wait in between, so no answer has been drawn yet.
    EXPECT_EQ(texts("adminKpiValue"), (QStringList{"0", "0/0", "0", "0"}));
    EXPECT_TRUE(page->findChildren<AdminProjectCard *>().isEmpty());
    EXPECT_TRUE(texts("adminAvatar").isEmpty());

    EXPECT_TRUE(oz::test::waitUntil([this] { return page->findChildren<AdminProjectCard *>().size() == 2; }, 5000));
    EXPECT_TRUE(oz::test::waitUntil([this] { return texts("adminKpiValue") == QStringList({"1", "1/1", "1", "1"}); }, 5000))
        << texts("adminKpiValue").join(' ').toStdString();
    EXPECT_TRUE(oz::test::waitUntil([this] { return texts("adminAvatar") == QStringList{"AL"}; }, 5000));
    // Counting starts after the loop has come to rest, so that a late second request for the same
    // list would still be caught.
    EXPECT_TRUE(runUntilIdle());
    for (const char *path : {"/tasks", "/projects", "/printers", "/organizations/members"})
        EXPECT_EQ(std::ranges::count(server().requests(), QString::fromLatin1(path), &RecordedRequest::path), 1) << path;
}

TEST_F(AdminDashboardTest, APublicationRedrawsTheOverviewInPlace)
{
    // Thirty members make the page much taller than the 720 pixel window, which gives the scroll
    // range the test needs.
    for (int i = 0; i < 30; ++i)
        members.push_back({{"id", "m" + std::to_string(i)}, {"name", "Member " + std::to_string(i)}, {"role", "staff"}, {"createdAt", "2024-01-01T00:00:00Z"}});
    open();
    ASSERT_TRUE(oz::test::waitUntil([this] { return texts("adminAvatar").size() == 30; }, 5000));
    // The same scroll bar is read again at the end, so the scroll area has to outlive the redraw
    // of its content.
    QScrollBar *scroll = page->findChild<QScrollArea *>()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 400);
    scroll->setValue(400);
    // Changed after the page was opened: the server reads the list when it is asked, so just the
    // fetch below sees this printer.
    printers = tk::Json::array({printerJson("a")});
    // The pointer turns null when the strip is deleted, which tells the test that the overview has
    // been built anew and not merely updated.
    QPointer<QWidget> before = page->findChild<QWidget *>(QStringLiteral("adminKpiStrip"));
    tk::launch(page, fixture.container.ref().notifier(printerNotifierProvider).fetchPrinters());
    ASSERT_TRUE(oz::test::waitUntil([&] { return before.isNull(); }, 5000));
    // Drawn at once, and the page stays where the user had scrolled to.
    EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("adminKpiStrip"))->isVisible());
    EXPECT_TRUE(oz::test::waitUntil([this] { return texts("adminKpiValue").value(1) == QStringLiteral("1/1"); }, 5000));
    EXPECT_EQ(scroll->value(), 400);
}

TEST_F(AdminDashboardTest, FocusShowsTheHintAndSpacesKeepItUntilCleared)
{
    tasks = tk::Json::array({withFields(taskJson(1, "printing"), {{"name", "Window vinyl"}})});
    open();
    // Focus alone opens the search, before anything is typed.
    page->searchBox()->setFocus();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->showsSearch(); }, 2000));
    EXPECT_EQ(texts("adminSearchCaption"), QStringList{"SEARCH ACROSS"});
    EXPECT_EQ(page->findChildren<QFrame *>(QStringLiteral("adminSearchChip")).size(), 4);
    page->searchBox()->setText(QStringLiteral("   "));
    // With the focus gone, the three spaces are what keeps the search open. They are no query, so
    // the hint stays instead of results.
    page->searchBox()->clearFocus();
    EXPECT_TRUE(page->showsSearch());
    EXPECT_EQ(texts("adminSearchCaption").size(), 1);
    page->searchBox()->setText(QStringLiteral("vinyl"));
    EXPECT_TRUE(oz::test::waitUntil([this] { return texts("adminSearchCount") == QStringList{"1 result for \"vinyl\""}; }, 5000));
    // The group's head row, then its hit with the query marked in the title.
    const AdminSearchResults &results = page->searchView()->results();
    ASSERT_EQ(results.rowCount(), 2);
    EXPECT_TRUE(results.rowAt(0)->isHead());
    EXPECT_EQ(results.data(results.index(0), Qt::DisplayRole).toString(), QStringLiteral("Tasks"));
    EXPECT_EQ(results.data(results.index(1), Qt::DisplayRole).toString(), QStringLiteral("Window vinyl"));
    ASSERT_TRUE(results.highlightAt(1));
    // "Window " takes seven characters, so the mark starts at 7 and covers the five letters of
    // vinyl.
    EXPECT_EQ(results.highlightAt(1)->start, 7);
    EXPECT_EQ(results.highlightAt(1)->length, 5);
    page->searchBox()->setText(QStringLiteral("vinyls"));
    // One letter more and the title no longer contains the query. The group's head row goes with
    // its last hit, which leaves the model empty.
    EXPECT_EQ(results.rowCount(), 0);
    EXPECT_EQ(page->findChildren<QWidget *>(QStringLiteral("adminNoResults")).size(), 1);
    EXPECT_FALSE(page->searchView()->list()->isVisible());
    // Clearing leaves the search altogether, and the overview is back with its four figures.
    page->clearButton()->click();
    EXPECT_FALSE(page->showsSearch());
    EXPECT_EQ(texts("adminKpiValue").size(), 4);
}

TEST_F(AdminDashboardTest, TheSheetNeedsANameAndHandsTheEntriesOn)
{
    open();
    page->findChild<QPushButton *>(QStringLiteral("adminNewProject"))->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->newProjectSheet() && page->newProjectSheet()->isVisible(); }, 2000));
    NewProjectSheet *sheet = page->newProjectSheet();
    sheet->nameField()->setText(QStringLiteral("   "));
    // A name of spaces counts as no name: the routes stay as they were, with the sheet still on
    // top.
    sheet->create();
    EXPECT_TRUE(fixture.waitForRoutes({QStringLiteral("/admin"), QStringLiteral("newProjectSheet")}));
    sheet->nameField()->setText(QStringLiteral("Spring Campaign"));
    sheet->descriptionField()->setPlainText(QStringLiteral("Windows"));
    // The calendar opens on a week from today and offers today up to two years ahead.
    sheet->openCalendar();
    ASSERT_NE(sheet->calendar(), nullptr);
    EXPECT_EQ(sheet->calendar()->markedDay(), QDate(2025, 3, 22));
    EXPECT_FALSE(sheet->calendar()->canPick(QDate(2025, 3, 14)));
    // Two years are counted as 730 days from today, both ends included: day 730 can be picked,
    // while day 731 and yesterday cannot.
    EXPECT_TRUE(sheet->calendar()->canPick(QDate(2025, 3, 15).addDays(730)));
    EXPECT_FALSE(sheet->calendar()->canPick(QDate(2025, 3, 15).addDays(731)));
    // The calendar opens on the marked day's month, March, so this is March 28.
    auto *day = sheet->calendar()->findChild<QAbstractButton *>(QStringLiteral("day28"));
    ASSERT_NE(day, nullptr);
    QTest::mouseClick(day, Qt::LeftButton);
    // Picking a day closes the calendar, so it must not be used after the click.
    EXPECT_EQ(sheet->calendar(), nullptr);
    EXPECT_EQ(sheet->dueDateText(), QStringLiteral("Mar 28, 2025"));
    sheet->create();
    // The creation page takes the place of the sheet, which is no longer among the routes, so one
    // pop leads back to the dashboard.
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/admin"), QStringLiteral("/projects/add")}));
    // What was typed is not lost: the creation page starts from it.
    auto *creation = qobject_cast<AddProjectScreen *>(fixture.navigator->currentPage());
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(creation->draft().name, QStringLiteral("Spring Campaign"));
    EXPECT_EQ(creation->draft().description, QStringLiteral("Windows"));
    EXPECT_EQ(creation->draft().deadline, QDate(2025, 3, 28));
    fixture.navigator->pop();
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/admin")}));
    // A sheet opened again starts empty: the earlier entries went to the creation page and are not
    // kept here.
    page->showNewProjectSheet();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->newProjectSheet() != nullptr; }, 2000));
    EXPECT_TRUE(page->newProjectSheet()->nameField()->text().isEmpty());
    EXPECT_EQ(page->newProjectSheet()->dueDateText(), QStringLiteral("Set due date (optional)"));
}

} // namespace
} // namespace oz::test
