/*
 * Checks the page that lists pending and scheduled print jobs, against a server whose tasks and
 * printers are members of the fixture. A test sets these, loads the task and printer holders, and
 * only then opens the page, which shows what the holders have. Tapping a pending card calls an
 * opener that stands in for the print job panel, and the future it returns decides whether the
 * page moves to the scheduled tab. One test goes through the route table and the real panel
 * instead, and a last group takes pictures in both looks.
 */
#include "screens/printers/schedule_print_job_screen.h"

#include "components/pull_to_refresh.h"
#include "core/args/route_names.h"
#include "core/models/task.h"
#include "notifiers/printer_notifier.h"
#include "notifiers/task_notifier.h"
#include "providers/printer_provider.h"
#include "providers/task_provider.h"
#include "screens/printers/schedule_list_view.h"
#include "screens/printers/schedule_tab_bar.h"
#include "screens/task_panel/start_print_job_panel.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The tab the page shows: its pending or its scheduled jobs.
int tabShown(const QWidget *page)
{
    // The stack is found by its object name, and its index is compared with kPendingTab and
    // kScheduledTab.
    return page->findChild<QStackedWidget *>(QStringLiteral("scheduleTabPages"))->currentIndex();
}

// Turns the outcome of a start into the panel's answer: true when it returns, false when it
// throws. The parameters are taken by value because the coroutine can outlive the call that began
// it, and references to the caller's locals would then dangle.
QCoro::Task<> startOn(StartPrintAction start, QString printerId, tk::Completer<bool> done)
{
    try {
        co_await start(std::move(printerId));
        done.complete(true);
    } catch (const std::exception &) {
        done.complete(false);
    }
}

// The order is: set tasks and printers, call load(), then open(). A later change to either member
// reaches the page only through another load, such as a pull.
class SchedulePrintJobScreenTest : public testing::Test
{
protected:
    SchedulePrintJobScreenTest()
    {
        // Both handlers build their reply at the time of the request, so a test can change the
        // lists between two loads.
        server().route("GET", QStringLiteral("/tasks"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(tasks)); });
        server().route("GET", QStringLiteral("/printers"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(printers)); });
    }

    FakeServer &server() { return fixture.transport.server; }

    // Loads the holders as the rest of the application would have before the page opens.
    void load()
    {
        waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
        waitForTask(fixture.container.notifier(printerNotifierProvider).fetchPrinters());
    }

    // Opens the page with a panel that the test answers: with a printer id, the panel starts the
    // job there and closes with what the start gave; without one it stays open until closed.
    SchedulePrintJobScreen *open(QSize size = {390, 844})
    {
        fixture.window.resize(size);
        // The opener runs when a pending card is tapped, not when the page opens, so panelPrinter
        // is read at that moment.
        auto opener = [this](QWidget *context, StartPrintAction start, TaskRow task) {
            openedFor = task;
            tk::Completer<bool> done;
            // The future is taken first, because either branch below moves the completer away.
            tk::Future<bool> result = done.future();
            if (panelPrinter)
                tk::launch(context, startOn(std::move(start), *panelPrinter, std::move(done)));
            else
                openPanel = std::move(done);
            return result;
        };
        // The page is built directly and not by its route name, since this is the way to pass it
        // the test's own opener.
        auto *page = new SchedulePrintJobScreen(fixture.container.ref(), opener, ScreenTheme::current());
        (void)fixture.navigator->push(page, routes::kPrintSchedule);
        EXPECT_TRUE(runUntilIdle());
        return page;
    }

    // Reads the rows from the model and not from the screen, so rows that are scrolled out of view
    // are included and the order is that of the list.
    static std::vector<int> shownIds(const ScheduleListView *list)
    {
        std::vector<int> ids;
        const auto *rows = dynamic_cast<const RowListModel<TaskRow, int> *>(list->model());
        for (const TaskRow &row : rows->rows())
            ids.push_back(row->id());
        return ids;
    }

    // visualRect gives viewport coordinates, so the row has to lie within the visible part of the
    // list for the click to reach it.
    static void tapCard(ScheduleListView *list, int row)
    {
        const QRect card = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, card.center());
    }

    // Counts from the start of the test and includes the request made by load(), so the first
    // reload of the tasks is number 2.
    [[nodiscard]] int requestsTo(const QByteArray &method, const QString &path) const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            count += request.method == method && request.path == path ? 1 : 0;
        return count;
    }

    ScreenFlowFixture fixture;
    tk::Json tasks = tk::Json::array();
    tk::Json printers = tk::Json::array();
    // Selects what the opener does: with a value it starts the job on that printer, without one it
    // leaves the panel open.
    std::optional<QString> panelPrinter;
    // Holds the answer of a panel left open. Completing it is how a test closes that panel, and
    // having a value shows that the opener was called.
    std::optional<tk::Completer<bool>> openPanel;
    // The task last given to the opener; empty until a card has been tapped.
    TaskRow openedFor;
};

// Six tasks in mixed order: 5 and 2 wait for printing, 1 and 7 are printing, while 9 and 3 have
// statuses that belong to neither tab. Expecting 5 before 2 shows that the lists are not sorted by
// id.
TEST_F(SchedulePrintJobScreenTest, ListsEachTabsTasksInTheHeldOrder)
{
    tasks = tk::Json::array({taskJson(5, "waitingPrinting"), taskJson(1, "printing"), taskJson(9, "designing"),
                             taskJson(2, "waitingPrinting"), taskJson(7, "printing"), taskJson(3, "completed")});
    load();
    SchedulePrintJobScreen *page = open();
    EXPECT_EQ(shownIds(page->pendingList()), (std::vector<int>{5, 2}));
    EXPECT_EQ(shownIds(page->scheduledList()), (std::vector<int>{1, 7}));
    EXPECT_EQ(page->tabs()->count(SchedulePrintJobScreen::kPendingTab), 2);
    EXPECT_EQ(page->tabs()->count(SchedulePrintJobScreen::kScheduledTab), 2);
    EXPECT_EQ(tabShown(page), SchedulePrintJobScreen::kPendingTab);
    // The single request is the one from load(), so opening added none.
    EXPECT_EQ(requestsTo("GET", QStringLiteral("/tasks")), 1) << "the page loads nothing when it opens";
}

TEST_F(SchedulePrintJobScreenTest, EmptyTabsShowTheirEmptyStatesAndAPullStillReloads)
{
    tasks = tk::Json::array({taskJson(9, "designing")});
    load();
    SchedulePrintJobScreen *page = open();
    EXPECT_TRUE(page->pendingList()->showsEmptyState());
    EXPECT_EQ(page->pendingList()->emptyState().title, QStringLiteral("No Tasks Ready"));
    EXPECT_TRUE(page->scheduledList()->showsEmptyState());
    EXPECT_EQ(page->scheduledList()->emptyState().title, QStringLiteral("No Scheduled Jobs"));
    EXPECT_EQ(page->tabs()->count(SchedulePrintJobScreen::kPendingTab), 0);

    // Changed after the page opened, so task 4 can only appear through the pull.
    tasks = tk::Json::array({taskJson(4, "waitingPrinting")});
    page->pull()->refresh();
    // The request is counted when the server receives it, which is before the page has the reply.
    // The list therefore needs a wait of its own.
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo("GET", QStringLiteral("/tasks")) == 2; }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownIds(page->pendingList()) == std::vector<int>{4}; }, 5000));
    EXPECT_FALSE(page->pendingList()->showsEmptyState());
    EXPECT_EQ(page->tabs()->count(SchedulePrintJobScreen::kPendingTab), 1);
}

TEST_F(SchedulePrintJobScreenTest, AFailedReloadKeepsTheLists)
{
    tasks = tk::Json::array({taskJson(4, "waitingPrinting")});
    load();
    SchedulePrintJobScreen *page = open();
    // Takes the place of the handler from the constructor, so load() succeeded and only the reload
    // fails.
    server().route("GET", QStringLiteral("/tasks"), ScriptedReply::json(500, R"({"message":"down"})"));
    page->pull()->refresh();
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo("GET", QStringLiteral("/tasks")) == 2; }, 5000));
    // The failed reply has to be dealt with before the list is checked. Otherwise the old rows
    // would be found simply because nothing had happened yet.
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(shownIds(page->pendingList()), (std::vector<int>{4}));
}

TEST_F(SchedulePrintJobScreenTest, AnAcceptedStartMovesTheTaskAndSwitchesToScheduled)
{
    // Task 6 stands between 5 and 1, so its place in the scheduled list tells whether the held
    // order was kept.
    tasks = tk::Json::array({taskJson(5, "waitingPrinting"), taskJson(6, "waitingPrinting"), taskJson(1, "printing")});
    printers = tk::Json::array({printerJson("p2")});
    server().route("POST", QStringLiteral("/tasks/6/start-print"), ScriptedReply::json(200, R"({"ok":true})"));
    load();
    panelPrinter = QStringLiteral("p2");
    SchedulePrintJobScreen *page = open();

    // Row 1 of the pending list is task 6; row 0 is task 5.
    tapCard(page->pendingList(), 1);
    ASSERT_TRUE(oz::test::waitUntil([&] { return tabShown(page) == SchedulePrintJobScreen::kScheduledTab; }, 5000));
    ASSERT_TRUE(openedFor);
    EXPECT_EQ(openedFor->id(), 6);
    ASSERT_EQ(requestsTo("POST", QStringLiteral("/tasks/6/start-print")), 1);
    // The log also holds the GET requests of load(), so only the POST is compared with the exact
    // body.
    for (const RecordedRequest &request : server().requests()) {
        if (request.method == "POST") {
            EXPECT_EQ(request.body, QByteArray(R"({"printerId":"p2"})"));
        }
    }
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(shownIds(page->pendingList()), (std::vector<int>{5}));
    // Task 6 keeps its place in the held order 5, 6, 1, and so comes before 1 and is not appended
    // after it.
    EXPECT_EQ(shownIds(page->scheduledList()), (std::vector<int>{6, 1})) << "the held order";
    EXPECT_EQ(page->tabs()->count(SchedulePrintJobScreen::kPendingTab), 1);
    EXPECT_EQ(page->tabs()->count(SchedulePrintJobScreen::kScheduledTab), 2);
    EXPECT_EQ(page->tabs()->current(), SchedulePrintJobScreen::kScheduledTab);
    EXPECT_FALSE(page->selectedTaskId());
}

// panelPrinter stays empty here, so the opener keeps the completer and the panel counts as open
// until the test answers it.
TEST_F(SchedulePrintJobScreenTest, ClosingThePanelStaysOnPendingWithNoCardSelected)
{
    tasks = tk::Json::array({taskJson(5, "waitingPrinting")});
    load();
    SchedulePrintJobScreen *page = open();

    tapCard(page->pendingList(), 0);
    ASSERT_TRUE(oz::test::waitUntil([&] { return openPanel.has_value(); }, 5000));
    EXPECT_EQ(page->selectedTaskId(), std::optional<int>(5)) << "the card is selected while its panel is open";
    // False is the answer of a panel closed without a start, so the page has no reason to change
    // tabs.
    openPanel->complete(false);
    ASSERT_TRUE(oz::test::waitUntil([&] { return !page->selectedTaskId(); }, 5000));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(tabShown(page), SchedulePrintJobScreen::kPendingTab);
    EXPECT_EQ(shownIds(page->pendingList()), (std::vector<int>{5}));
}

// The 409 has to reach startOn as an exception, which it turns into false. To the page this is the
// same answer as a closed panel.
TEST_F(SchedulePrintJobScreenTest, ARefusedStartLeavesTheTaskPending)
{
    tasks = tk::Json::array({taskJson(5, "waitingPrinting")});
    server().route("POST", QStringLiteral("/tasks/5/start-print"), ScriptedReply::json(409, R"({"message":"Printer is busy"})"));
    load();
    panelPrinter = QStringLiteral("p2");
    SchedulePrintJobScreen *page = open();

    tapCard(page->pendingList(), 0);
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo("POST", QStringLiteral("/tasks/5/start-print")) == 1; }, 5000));
    // The POST count only shows that the server was asked. The selection is cleared once the
    // panel's answer is back, so the tab and the list are checked after that.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !page->selectedTaskId(); }, 5000));
    EXPECT_EQ(tabShown(page), SchedulePrintJobScreen::kPendingTab);
    EXPECT_EQ(shownIds(page->pendingList()), (std::vector<int>{5}));
}

TEST_F(SchedulePrintJobScreenTest, AScheduledCardOpensItsTaskPage)
{
    tasks = tk::Json::array({taskJson(7, "printing")});
    load();
    SchedulePrintJobScreen *page = open();
    // Three quarters of the width is the middle of the second of two equal tabs: in a bar 390 wide
    // the click lands at 292, and the second half starts at 195.
    QTest::mouseClick(page->tabs(), Qt::LeftButton, {}, QPoint(page->tabs()->width() * 3 / 4, page->tabs()->height() / 2));
    ASSERT_EQ(tabShown(page), SchedulePrintJobScreen::kScheduledTab);
    // Lets the change of tabs finish, so that the card is in its final place when its rectangle is
    // read.
    ASSERT_TRUE(runUntilIdle());
    tapCard(page->scheduledList(), 0);
    EXPECT_TRUE(fixture.waitForRoutes({routes::kPrintSchedule, routes::kTask}));
}

TEST_F(SchedulePrintJobScreenTest, ASidewaysSwipeMovesBetweenTheTabs)
{
    load();
    SchedulePrintJobScreen *page = open();
    // Sends a horizontal wheel event with an angle delta only. Qt counts it in eighths of a
    // degree, so 120 is one 15-degree step of a common wheel.
    const auto swipe = [](QWidget *area, int dx) {
        QWheelEvent wheel(QPointF(100, 100), area->mapToGlobal(QPointF(100, 100)), {}, QPoint(dx, 0), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area, &wheel);
    };
    swipe(page->pendingList()->viewport(), -60);
    EXPECT_EQ(tabShown(page), SchedulePrintJobScreen::kPendingTab) << "half a swipe moves nothing";
    // The two deltas of -60 add up to -120, which is enough to change the tab, so the page has to
    // remember the first one.
    swipe(page->pendingList()->viewport(), -60);
    EXPECT_EQ(tabShown(page), SchedulePrintJobScreen::kScheduledTab);
    // Sent to the scheduled list because that is now the visible one. A single delta of 120 is a
    // full swipe in the other direction.
    swipe(page->scheduledList()->viewport(), 120);
    EXPECT_EQ(tabShown(page), SchedulePrintJobScreen::kPendingTab);
}

// Both route names have to lead to the same kind of page. Each page is popped before the next is
// pushed, so currentPage() cannot be the one from the previous round.
TEST_F(SchedulePrintJobScreenTest, TheRouteTableBuildsThePageForBothNames)
{
    for (const QString &name : {routes::kPrintSchedule, routes::kPrintScheduleStages}) {
        SCOPED_TRACE(name.toStdString());
        (void)fixture.navigator->pushNamed(name);
        EXPECT_TRUE(qobject_cast<SchedulePrintJobScreen *>(fixture.navigator->currentPage()));
        fixture.navigator->pop();
        ASSERT_TRUE(runUntilIdle());
    }
}

// Runs the whole path without the test's opener: the route table supplies the real panel, and its
// start sends the POST.
TEST_F(SchedulePrintJobScreenTest, TheRoutedPageStartsAJobThroughThePrintJobPanel)
{
    tasks = tk::Json::array({taskJson(5, "waitingPrinting")});
    printers = tk::Json::array({printerJson("p2")});
    server().route("POST", QStringLiteral("/tasks/5/start-print"), ScriptedReply::json(200, "{}"));
    load();
    fixture.window.resize(1280, 720);
    (void)fixture.navigator->pushNamed(routes::kPrintSchedule);
    auto *page = qobject_cast<SchedulePrintJobScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(page);
    ASSERT_TRUE(runUntilIdle());
    tapCard(page->pendingList(), 0);
    StartPrintJobPanel *panel = nullptr;
    // The condition also assigns the panel, which appears some time after the tap. It holds only
    // once the panel has finished loading, so that a printer can be selected by then.
    ASSERT_TRUE(oz::test::waitUntil([&] { return (panel = fixture.navigator->findChild<StartPrintJobPanel *>()) && !panel->isLoading(); }, 5000));
    // Nothing has been clicked in the panel: p2, the only printer, is already selected.
    EXPECT_EQ(panel->selectedPrinterId(), std::optional<QString>("p2"));
    panel->start();
    ASSERT_TRUE(oz::test::waitUntil([&] { return tabShown(page) == SchedulePrintJobScreen::kScheduledTab; }, 5000));
    EXPECT_EQ(requestsTo("POST", QStringLiteral("/tasks/5/start-print")), 1);
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Print job started"));
}

// Adds the look to the fixture as a parameter, true for dark.
class SchedulePrintJobSnapshots : public SchedulePrintJobScreenTest, public testing::WithParamInterface<bool>
{
};

TEST_P(SchedulePrintJobSnapshots, BothTabsAtPhoneAndDesktopWidths)
{
    PlatformLookScope look(GetParam());
    const char *shade = GetParam() ? "dark" : "light";
    // A fixed date, so that the due date in the data is the same in each run.
    const DateTime due = DateTime::local({2025, 3, 5});
    // The tasks cover the extremes of a card: a long name with a description, an empty
    // description, a job with its printer, duration and runs filled in, and a job whose printer
    // "gone" is not in the list of printers.
    tasks = tk::Json::array(
        {withFields(taskJson(41, "waitingPrinting"), {{"name", "Shop window graphics, level 2 — north and south facades"},
                                                     {"description", "Full-colour vinyl on the inside of the glass, white backing for the logo panels"},
                                                     {"dueDate", due.toIso8601()}, {"productionQuantity", "12"}}),
         withFields(taskJson(42, "waitingPrinting"), {{"name", "Roll-up banner"}, {"description", ""}}),
         withFields(taskJson(43, "printing"), {{"name", "Exhibition stand back wall"}, {"printerId", "p2"}, {"productionDuration", 45},
                                               {"runs", 3}, {"productionQuantity", "2.5"},
                                               {"productionStartTime", DateTime::local({2025, 3, 5, 14, 30}).toIso8601()}}),
         withFields(taskJson(44, "printing"), {{"name", "Floor stickers"}, {"printerId", "gone"}})});
    printers = tk::Json::array({printerJson("p2")});
    load();
    // Each width gets a page of its own, which is popped at the end of the round, so the second
    // starts on the pending tab again.
    for (const QSize size : {QSize(390, 844), QSize(1280, 720)}) {
        SchedulePrintJobScreen *page = open(size);
        const QString width = QString::number(size.width());
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("print_schedule/pending_%1_%2").arg(width, shade)).isEmpty());
        QTest::mouseClick(page->tabs(), Qt::LeftButton, {}, QPoint(page->tabs()->width() * 3 / 4, page->tabs()->height() / 2));
        // A picture taken earlier would catch the tabs halfway through their change.
        ASSERT_TRUE(waitForAnimationsToEnd(*page));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("print_schedule/scheduled_%1_%2").arg(width, shade)).isEmpty());
        fixture.navigator->pop();
        ASSERT_TRUE(runUntilIdle());
    }
    // The page loads nothing when it opens, so emptying the member is not enough: the holders have
    // to be loaded again to become empty.
    tasks = tk::Json::array();
    load();
    open();
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("print_schedule/empty_390_%1").arg(shade)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Looks, SchedulePrintJobSnapshots, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
