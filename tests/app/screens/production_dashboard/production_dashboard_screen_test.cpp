/*
 * Drives the production dashboard through real clicks, provider refetches and a fake clock, then
 * compares its cards, chips, lists and banner with the JSON the server was given. A typical test
 * fills the fixture's arrays, calls open(), waits until a list or chip shows that the data has
 * arrived, and only then reads texts, colours or pixels. Tests about loading compare the server's
 * recorded paths with the expected sequence, while those about navigation compare the route stack
 * and the page's render count before and after a pop.
 */
#include "components/dashboard/dash_card_list.h"
#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard_fab/dashboard_actions_fab.h"
#include "components/role_button.h"
#include "core/models/task.h"
#include "core/theme/theme_tokens.h"
#include "providers/material_provider.h"
#include "providers/printer_provider.h"
#include "providers/session_provider.h"
#include "screens/printers/printers_management_screen.h"
#include "screens/production_dashboard/production_dashboard_figures.h"
#include "screens/production_dashboard/production_dashboard_header.h"
#include "screens/production_dashboard/production_dashboard_state.h"
#include "screens/production_dashboard/production_fleet_chips.h"
#include "screens/production_dashboard/production_load_banner.h"
#include "screens/production_dashboard/production_metric_card.h"
#include "screens/production_dashboard/production_printer_card_delegate.h"
#include "screens/production_dashboard/production_schedule_card_delegate.h"
#include "tests/app/screens/production_dashboard/production_dashboard_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace oz::test {
namespace {

// The order is part of the expectation: tests compare it with the recorded requests as a list, so
// a reordered load fails as surely as a missing one.
const QStringList kOpeningPaths{"/projects", "/printers", "/material/materials", "/tasks", "/tasks/production/today"};

// Keeps arrival order and repeats while dropping unrelated paths, so a path loaded twice appears
// twice and breaks the comparison.
QStringList openingRequests(const FakeServer &server)
{
    QStringList paths;
    for (const RecordedRequest &request : server.requests())
        if (kOpeningPaths.contains(request.path))
            paths << request.path;
    return paths;
}

// The counts come in chip order, which lets a test read them side by side with labels().
std::vector<int> chipCounts(const ProductionFleetChips &chips)
{
    std::vector<int> counts;
    for (const ProductionFleetChip &chip : chips.chips())
        counts.push_back(chip.count);
    return counts;
}

// Finds the chip by its label because its position shifts with the states present in the fleet. An
// absent label gives -1, and the assertion then leaves this helper without clicking; the calling
// test itself carries on.
void tapChip(ProductionFleetChips *chips, const QString &label)
{
    const int chip = int(chips->labels().indexOf(label));
    ASSERT_GE(chip, 0) << label.toStdString();
    QTest::mouseClick(chips, Qt::LeftButton, {}, chips->chipRect(chip).center());
}

TEST_F(ProductionDashboardTest, TheOpeningLoadsRunOneAfterAnother)
{
    open();
    EXPECT_EQ(openingRequests(server()), kOpeningPaths);
    // A banner left visible after five good replies would mean that success is reported as a
    // failure.
    EXPECT_FALSE(page->loadBanner()->isVisibleTo(page));
}

// A new user's first visit, right after sign-in: nothing is held yet, so the page opens on an
// empty fleet and fills in once the loads have answered, each asked for once.
TEST_F(ProductionDashboardTest, OnTheFirstVisitTheEmptyFleetGivesWayToThePrintersOnceTheyArrive)
{
    // The page is pushed by hand because open() returns only after the loads, when the empty first
    // state could no longer be seen.
    printers = tk::Json::array({printerJson("a"), printerJson("b")});
    fixture.window.resize(1280, 720);
    fixture.window.show();
    (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
    page = new ProductionDashboardScreen(fixture.container.ref());
    (void)fixture.navigator->push(page, QStringLiteral("/production"));
    // These checks come before any wait, so they see the page as it was built and not as the
    // replies left it.
    EXPECT_EQ(page->availableCard()->metric().value, QStringLiteral("0"));
    EXPECT_TRUE(page->printersEmptyState()->isVisibleTo(page));
    EXPECT_FALSE(page->printerList()->isVisibleTo(page));

    // Today's schedule is the last path of the sequence, so having been asked for it and no longer
    // loading means that all five loads are over.
    ASSERT_TRUE(oz::test::waitUntil([this] { return asked(QStringLiteral("/tasks/production/today")) && !page->isLoading(); }, 5000));
    EXPECT_TRUE(oz::test::waitUntil([this] { return page->printerList()->isVisibleTo(page); }, 5000));
    EXPECT_FALSE(page->printersEmptyState()->isVisibleTo(page));
    EXPECT_EQ(page->availableCard()->metric().value, QStringLiteral("2"));
    // Both printers are free, so they count under All and again under Available.
    EXPECT_EQ(chipCounts(*page->fleetChips()), (std::vector<int>{2, 2}));
    // Running until idle first gives a stray second load the chance to show up in the list
    // compared next.
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(openingRequests(server()), kOpeningPaths);
}

TEST_F(ProductionDashboardTest, AFailedTaskLoadEndsTheSequenceAndTryAgainStartsOver)
{
    // Replaces the good task reply set in the fixture's constructor; the other routes still answer
    // with 200.
    routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(500, R"({"message":"database down"})"));
    open();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->loadBanner()->isVisibleTo(page); }, 5000));
    // The schedule load comes after the tasks, so the failure has to keep it from being requested
    // at all.
    EXPECT_FALSE(asked(QStringLiteral("/tasks/production/today")));
    const auto *failure = page->loadBanner()->findChild<QLabel *>(QStringLiteral("productionLoadFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->text().contains(QStringLiteral("Failed to load tasks"))) << failure->text().toStdString();

    // Restores the good reply before the retry, otherwise the second run would stop at the same
    // place.
    answerTasks();
    page->loadBanner()->retryButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return asked(QStringLiteral("/tasks/production/today")) && !page->isLoading(); }, 5000));
    EXPECT_EQ(timesAsked(QStringLiteral("/projects")), 2);
    // The first run made four requests, up to the failed /tasks, at indexes 0 to 3. The retry
    // therefore starts at index 4 and has to contain all five paths, not just the ones that were
    // still missing.
    EXPECT_EQ(openingRequests(server()).mid(4), kOpeningPaths);
    EXPECT_FALSE(page->loadBanner()->isVisibleTo(page));
}

TEST_F(ProductionDashboardTest, NoPrintersShowZeroesTwoChipsAndTheEmptyFleet)
{
    open();
    // All and Available stay even with a count of zero; the Busy and Maintenance chips of other
    // tests appear only when a printer falls under them.
    EXPECT_EQ(page->fleetChips()->labels(), (QStringList{"All", "Available"}));
    EXPECT_EQ(chipCounts(*page->fleetChips()), (std::vector<int>{0, 0}));
    EXPECT_EQ(page->availableCard()->metric().value, QStringLiteral("0"));
    EXPECT_EQ(page->availableCard()->metric().subtitle, QStringLiteral("0 busy"));
    EXPECT_TRUE(page->printersEmptyState()->isVisibleTo(page));
    EXPECT_FALSE(page->printerList()->isVisibleTo(page));
    EXPECT_EQ(page->printersEmptyState()->title(), QStringLiteral("No Printers Available"));
    // The schedule has an empty state of its own, separate from the fleet's, and both show at once
    // here.
    EXPECT_TRUE(page->scheduleEmptyState()->isVisibleTo(page));
    EXPECT_EQ(page->scheduleEmptyState()->title(), QStringLiteral("No print jobs scheduled for today"));
}

TEST_F(ProductionDashboardTest, AMaintenancePrinterWithAJobCountsOnlyUnderMaintenanceAndIsDrawnBusy)
{
    // The third argument is the job number, so the first printer is in maintenance and has job 12
    // at the same time, while the second is free.
    printers = tk::Json::array({printerJson("m", "maintenance", 12), printerJson("a")});
    open();
    // Two chips exist before the printers arrive, so the third one is the sign that the fleet has
    // been drawn from the reply.
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->fleetChips()->labels().size() == 3; }, 5000));
    EXPECT_EQ(page->fleetChips()->labels(), (QStringList{"All", "Available", "Maintenance"}));
    // All counts 2, Available 1 and Maintenance 1. The printer with the job is not counted as busy
    // as well, so the subtitle below stays at "0 busy".
    EXPECT_EQ(chipCounts(*page->fleetChips()), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(page->availableCard()->metric().subtitle, QStringLiteral("0 busy"));

    const Printer *printer = RowListModel<Printer, QString>::rowAt(page->printerList()->model()->index(0, 0));
    ASSERT_NE(printer, nullptr);
    // The look follows the job rather than the status: the accent is the busy blue although the
    // printer is counted under Maintenance.
    EXPECT_EQ(productionPrinterLook(*printer).accent, colours::kPrimary);
    const ProductionPrinterCardTexts texts = productionPrinterCardTexts(*printer);
    EXPECT_EQ(texts.job, QStringLiteral("Job #12"));
    EXPECT_EQ(texts.section, QStringLiteral("Hall"));
    // The job line carries the job's progress, a fixed figure no printer reports, under "Coming
    // Soon": its bar is drawn to 65 % of the line, a pale ghost in the busy blue.
    EXPECT_EQ(texts.jobProgress, QStringLiteral("65%"));
    const QImage card = page->printerList()->viewport()->grab().toImage();
    // With the list's left edge at 0, x = 20 lies inside the 44-wide tile that begins 16.5 into
    // the card, so this pixel shows the tile's soft fill.
    EXPECT_EQ(card.pixelColor(20, 38).rgb(), QColor::fromRgba(colours::kPrimarySoft).rgb());
    const QRect busyCard = page->printerList()->visualRect(page->printerList()->model()->index(0, 0));
    const QRect freeCard = page->printerList()->visualRect(page->printerList()->model()->index(1, 0));
    // Only the card with a job has the extra line, so the difference between the two heights is
    // exactly that line.
    EXPECT_EQ(busyCard.height() - freeCard.height(), ProductionPrinterCardDelegate::kJobLineHeight);
    // The line runs from the tile's right to the chevron; the bar lies along its foot.
    const double lineLeft = busyCard.left() + 16.5 + 44 + 14;
    // For a card from x = 0 to x = 400 the line starts at 74.5 and is 400 - 16.5 - 28 - 74.5 = 281
    // wide. These offsets have to follow the delegate's layout when that changes.
    const double lineWidth = busyCard.right() - 16.5 - 28 - lineLeft;
    // The row's rectangle includes the gap below the card, so the gap and the inner padding of 16
    // come off before the bar's last pixel row is reached.
    const int barY = busyCard.bottom() - ProductionPrinterCardDelegate::kGap - 16 - 1;
    // Tests for a clear surplus of blue over red instead of an exact colour, as the ghost bar is
    // pale.
    const auto bluish = [&](double share) {
        const QColor pixel = card.pixelColor(int(lineLeft + share * lineWidth), barY);
        return pixel.blue() - pixel.red() > 30;
    };
    // 0.3 and 0.6 of the line lie inside the 65 % bar and 0.75 lies beyond it, so the three
    // samples enclose the bar's end between 60 % and 75 %.
    EXPECT_TRUE(bluish(0.3));
    EXPECT_TRUE(bluish(0.6));
    EXPECT_FALSE(bluish(0.75));
}

TEST_F(ProductionDashboardTest, AGoneChipStaysSelectedAndViewAllPassesTheLowerCasedLabel)
{
    // An active printer with a job is what brings up the Busy chip that the test selects and then
    // takes away.
    printers = tk::Json::array({printerJson("a", "active", 3)});
    open();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->fleetChips()->labels().contains(QStringLiteral("Busy")); }, 5000));
    tapChip(page->fleetChips(), QStringLiteral("Busy"));
    EXPECT_EQ(page->state().selectedFilter(), QStringLiteral("Busy"));
    // Read straight after the tap, with no wait between, because the easing ends by itself.
    EXPECT_TRUE(page->fleetChips()->isEasing());
    // The chips are All at 0, Available at 1 and Busy at 2.
    EXPECT_EQ(page->fleetChips()->selectedChip(), 2);

    // The printers route reads this array when asked, so assigning it is enough; the refetch below
    // then brings in a fleet without a busy printer.
    printers = tk::Json::array({printerJson("a")});
    waitForTask(fixture.container.notifier(printerNotifierProvider).fetchPrinters());
    ASSERT_TRUE(oz::test::waitUntil([this] { return !page->fleetChips()->labels().contains(QStringLiteral("Busy")); }, 5000));
    EXPECT_EQ(page->state().selectedFilter(), QStringLiteral("Busy"));
    // The state still holds "Busy" but no chip carries that label, so the chip row reports no
    // selection instead of falling back to All.
    EXPECT_EQ(page->fleetChips()->selectedChip(), -1);

    page->viewAllButton()->click();
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), QStringLiteral("/production"), QStringLiteral("/printers")}));
    auto *printersPage = qobject_cast<PrintersManagementScreen *>(fixture.navigator->currentPage());
    ASSERT_NE(printersPage, nullptr);
    // The filter that is passed comes from the held label, not from a visible chip, and arrives as
    // "busy".
    EXPECT_EQ(printersPage->view().filter, QStringLiteral("busy"));
    // Taken while the printers page is on top, so that only a rebuild caused by its closing can
    // raise the count.
    const int renders = page->renderCount();
    fixture.navigator->pop();
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), QStringLiteral("/production")}));
    EXPECT_TRUE(oz::test::waitUntil([&] { return page->renderCount() > renders; }, 2000));

    // All is the one label that is passed as no filter, rather than as the text "all".
    tapChip(page->fleetChips(), QStringLiteral("All"));
    page->viewAllButton()->click();
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), QStringLiteral("/production"), QStringLiteral("/printers")}));
    printersPage = qobject_cast<PrintersManagementScreen *>(fixture.navigator->currentPage());
    ASSERT_NE(printersPage, nullptr);
    EXPECT_EQ(printersPage->view().filter, std::nullopt);
}

TEST_F(ProductionDashboardTest, EachCardOpensItsPageAndThePageRebuildsWhenItCloses)
{
    printers = tk::Json::array({printerJson("a")});
    open();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->printerList()->model()->rowCount() == 1; }, 5000));
    // Each row pairs a route with the tap that should open it. The taps are functions so that the
    // card's rectangle is worked out when its turn comes, on the layout of that moment.
    const struct {
        const char *route;
        std::function<void()> tap;
    } cases[] = {
        {"/printers/details", [this] {
             const QRect card = page->printerList()->visualRect(page->printerList()->model()->index(0, 0));
             QTest::mouseClick(page->printerList()->viewport(), Qt::LeftButton, {}, card.center());
         }},
        {"/materials", [this] { QTest::mouseClick(page->inventoryCard(), Qt::LeftButton); }},
        {"/print-schedule/stages", [this] { QTest::mouseClick(page->printJobsCard(), Qt::LeftButton); }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.route);
        row.tap();
        // The whole stack is compared, so a page that replaced the dashboard instead of covering
        // it would fail too.
        ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), QStringLiteral("/production"), QLatin1String(row.route)}));
        const int renders = page->renderCount();
        fixture.navigator->pop();
        ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), QStringLiteral("/production")}));
        EXPECT_TRUE(oz::test::waitUntil([&] { return page->renderCount() > renders; }, 2000));
    }
    // Kept out of the table because this card also passes a filter, which is checked on the page
    // it opens.
    QTest::mouseClick(page->availableCard(), Qt::LeftButton);
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), QStringLiteral("/production"), QStringLiteral("/printers")}));
    auto *printersPage = qobject_cast<PrintersManagementScreen *>(fixture.navigator->currentPage());
    ASSERT_NE(printersPage, nullptr);
    EXPECT_EQ(printersPage->view().filter, QStringLiteral("available"));
}

TEST_F(ProductionDashboardTest, TheInventoryCardIsGreenAtZeroAndAmberOtherwise)
{
    tk::Json atMinimum = materialJson(1);
    // A stock of 10 stands exactly at the minimum, and the card still shows 0: a material counts
    // only once its stock falls below the limit.
    atMinimum["currentStock"] = "10";
    materials = tk::Json::array({atMinimum, materialJson(2)});
    open();
    ASSERT_TRUE(oz::test::waitUntil([this] { return asked(QStringLiteral("/material/materials")); }, 5000));
    EXPECT_EQ(page->inventoryCard()->metric().value, QStringLiteral("0"));
    EXPECT_EQ(page->inventoryCard()->metric().accent, colours::kSuccess);
    EXPECT_EQ(page->inventoryCard()->metric().light, colours::kSuccessSoft);
    // The subtitle is the same at zero; the number and the colours are what tell the two cases
    // apart.
    EXPECT_EQ(page->inventoryCard()->metric().subtitle, QStringLiteral("Items need attention"));

    tk::Json below = materialJson(3);
    // At 9.5 the stock is half a unit under the limit, so this one material lifts the figure from
    // 0 to 1 and turns the card amber.
    below["currentStock"] = "9.5";
    materials.push_back(below);
    // Refetches through the provider, not the page, so the card has to follow the provider's new
    // state by itself.
    waitForTask(fixture.container.notifier(materialNotifierProvider).fetchMaterials());
    EXPECT_TRUE(oz::test::waitUntil([this] { return page->inventoryCard()->metric().value == QStringLiteral("1"); }, 5000));
    EXPECT_EQ(page->inventoryCard()->metric().accent, colours::kWarning);
    EXPECT_EQ(page->inventoryCard()->metric().light, colours::kWarningSoft);
}

TEST_F(ProductionDashboardTest, ScheduleCardsTellThePrinterAndTheTime)
{
    printers = tk::Json::array({printerJson("p1")});
    const tk::Json today{{"productionStartTime", "2025-03-15T08:00:00"}};
    // Gives a task a production start this morning, which places it on today's schedule, and then
    // adds the fields of its own case.
    auto scheduled = [&](int id, const std::string &status, const tk::Json &fields) {
        return withFields(withFields(taskJson(id, status), today), fields);
    };
    // Five tasks yield four rows, because the last one starts production on 16 March. At noon the
    // first has run since 11:55, 5 minutes; the second ran from 10:00 to 11:05, 1h 5m; the third
    // has neither printer nor actual start; the fourth has run since 11:00, one hour, on a printer
    // that is not in the list.
    tasks = tk::Json::array({
        scheduled(1, "printing", {{"printerId", "p1"}, {"actualProductionStartTime", "2025-03-15T11:55:00"}}),
        scheduled(2, "finishing", {{"printerId", "p1"}, {"actualProductionStartTime", "2025-03-15T10:00:00"},
                                   {"actualProductionEndTime", "2025-03-15T11:05:00"}}),
        scheduled(3, "pending", tk::Json::object()),
        scheduled(4, "finishing", {{"printerId", "gone"}, {"actualProductionStartTime", "2025-03-15T11:00:00"}}),
        withFields(taskJson(5, "printing"), {{"productionStartTime", "2025-03-16T08:00:00"}}),
    });
    // Needed because the constructor had already fixed the reply from an empty array.
    answerTasks();
    open();
    const QAbstractItemModel *model = page->scheduleList()->model();
    ASSERT_TRUE(oz::test::waitUntil([&] { return model->rowCount() == 4; }, 5000));
    EXPECT_FALSE(page->scheduleEmptyState()->isVisibleTo(page));
    EXPECT_EQ(page->scheduleDateBadge()->text(), QStringLiteral("Mar 15, 2025"));
    // The texts depend on the printers the delegate holds, so its own list is used below to turn a
    // printer id into a name.
    const auto *cards = qobject_cast<ProductionScheduleCardDelegate *>(page->scheduleList()->itemDelegate());
    ASSERT_NE(cards, nullptr);
    const struct {
        QString badge;
        std::optional<QString> clock;
        QString printer;
        // An elapsed time ends in "ago" while the task has no actual end; with an end it is a
        // plain duration.
        QString time;
    } expected[] = {
        {"Printing", std::nullopt, "Printer p1", "5 minutes ago"},
        {"Finishing", std::nullopt, "Printer p1", "1h 5m"},
        {"Pending", std::nullopt, "Unassigned", "Not Started"},
        {"Finishing", QStringLiteral("11:00"), "Updating Printer...", "1hr ago"},
    };
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const TaskRow *task = RowListModel<TaskRow, int>::rowAt(model->index(row, 0));
        ASSERT_NE(task, nullptr);
        const ProductionScheduleCardTexts texts = productionScheduleCardTexts(**task, cards->printers());
        EXPECT_EQ(texts.badge, expected[row].badge);
        EXPECT_EQ(texts.startClock, expected[row].clock);
        EXPECT_EQ(texts.printer, expected[row].printer);
        EXPECT_EQ(texts.time, expected[row].time);
    }
}

TEST_F(ProductionDashboardTest, TheTimerRebuildsWithoutRequestsAndGoesWithThePage)
{
    open();
    // Both baselines are taken after the opening loads, which add renders and requests of their
    // own.
    const int renders = page->renderCount();
    const int requests = server().requestCount();
    clock.advance(ProductionDashboardState::kRefreshEvery);
    // Exactly one more render: a timer that fired twice for a single interval would miss the
    // equality.
    EXPECT_TRUE(oz::test::waitUntil([&] { return page->renderCount() == renders + 1; }, 2000));
    // The round trip comes before the comparison so that a request started by the rebuild has had
    // time to reach the server's count.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(server().requestCount(), requests);

    // QPointer turns null when the object is destroyed, which makes the end of the state visible
    // without touching freed memory.
    QPointer<ProductionDashboardState> state = &page->state();
    EXPECT_TRUE(state->isRefreshing());
    fixture.navigator->pop();
    ASSERT_TRUE(oz::test::waitUntil([&] { return state.isNull(); }, 2000));
    // Nothing is asserted after this. The step lets another interval pass with the page gone, so a
    // timer that had outlived it would fire here.
    clock.advance(ProductionDashboardState::kRefreshEvery);
    QCoreApplication::processEvents();
}

TEST_F(ProductionDashboardTest, ABackgroundTapClosesTheOpenActionMenuAndTakesTheFocus)
{
    // The sign-in comes before open(), so the page is built with the user already held.
    fixture.container.notifier(currentUserProvider)
        .signedIn(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada"), QStringLiteral("admin"), QStringLiteral("u1"),
                       QStringLiteral("org1")));
    open();
    auto *fab = fixture.window.findChild<DashboardActionsFab *>(QStringLiteral("dashboardActionsFab"));
    ASSERT_NE(fab, nullptr);
    fab->toggle();
    ASSERT_TRUE(page->state().fabHelper().isOpen());
    // Gives the focus to a control first, otherwise losing it at the end would prove nothing.
    page->header()->searchField()->setFocus();
    const int renders = page->renderCount();
    // Between the overview's title and its cards: no control there.
    QTest::mouseClick(page->header(), Qt::LeftButton, {}, QPoint(page->header()->width() / 2, 4));
    EXPECT_FALSE(page->state().fabHelper().isOpen());
    // The menu's closing has to reach the page as a rebuild, not just as a changed flag in the
    // state.
    EXPECT_GT(page->renderCount(), renders);
    EXPECT_FALSE(page->header()->searchField()->hasFocus());
}

} // namespace
} // namespace oz::test
