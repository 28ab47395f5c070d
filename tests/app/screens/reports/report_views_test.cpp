// The material split ring and legend, the project and client bars, the average per job, the
// stock health list and the cells of the largest jobs.
#include "screens/reports/consumption_bars.h"
#include "screens/reports/efficiency_table.h"
#include "screens/reports/material_donut.h"
#include "screens/reports/report_table.h"
#include "screens/reports/stock_health.h"
#include "screens/reports/stock_health_chart.h"
#include "screens/reports/top_job_cells.h"
#include "tests/app/screens/reports/report_test_data.h"

#include <QTest>

#include <gtest/gtest.h>
#include <toolkit/async/fake_clock.h>

#include <functional>
#include <memory>
#include <numbers>

namespace oz::test {
namespace {

// In radians, as are the arcs' starts and sweeps.
constexpr double kFullTurn = 2 * std::numbers::pi;

// A material's id serves as its name and its unit is m, so the expected texts follow from the ids
// and numbers a test passes in.
MaterialLookups viewLookups()
{
    return {.colour = [](const QString &) { return QRgb(0xFF2563EB); },
            .name = [](const QString &id) { return id; },
            .unit = [](const QString &) { return QStringLiteral("m"); }};
}

using std::chrono::milliseconds;

// Just a fixed start for the fake clocks: the expectations depend on the time advanced from here,
// not on the date.
const QDateTime kViewsNow(QDate(2025, 3, 15), QTime(12, 0), Qt::UTC);

// The average is worked out here, 7.5 over 3 jobs giving 2.5, and is 0 for no jobs so that nothing
// is divided by zero.
ReportMaterialSummary summaryOf(const char *id, double total, int jobs = 1)
{
    return {materialOf({.id = id, .name = id, .type = "running_meter"}), total, jobs, jobs ? total / jobs : 0};
}

TEST(DonutArcs, SharesOfTheCircleWithGaps)
{
    // A single value has the whole circle, less one gap so that its two ends do not meet. The
    // first arc starts a quarter turn before angle zero.
    const std::vector<DonutArc> one = donutArcs({5});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_DOUBLE_EQ(one[0].start, -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(one[0].sweep, kFullTurn - kDonutGap);

    // The zero gets no arc, but the last arc keeps index 2, its place in the input, so it can
    // still be matched to its material. It starts after 3 of 4 parts, 0.75 of a turn: the gap
    // shortens an arc's sweep and does not shift the next start.
    const std::vector<DonutArc> withZero = donutArcs({3, 0, 1});
    ASSERT_EQ(withZero.size(), 2u);
    EXPECT_EQ(withZero[1].index, 2u);
    EXPECT_DOUBLE_EQ(withZero[1].start, -std::numbers::pi / 2 + 0.75 * kFullTurn);

    // One part in 1000001 would be about 0.000006 radians, too thin to see, so the sweep is raised
    // to the minimum.
    const std::vector<DonutArc> tiny = donutArcs({1000000, 1});
    EXPECT_DOUBLE_EQ(tiny[1].sweep, kDonutMinSweep);
    EXPECT_TRUE(donutArcs({0, 0}).empty());
}

TEST(MaterialDonut, EightSummariesGiveEightArcsAndSixLegendLines)
{
    std::vector<ReportMaterialSummary> summaries;
    // Totals run from 10 down to 3, the largest first, and add up to the 52 passed as the report's
    // total.
    for (int i = 0; i < 8; ++i)
        summaries.push_back(summaryOf("m", 10 - i));
    const MaterialDonut donut(summaries, 10 + 9 + 8 + 7 + 6 + 5 + 4 + 3, viewLookups(), ScreenTheme{});
    EXPECT_EQ(donut.arcs().size(), 8u);
    ASSERT_EQ(donut.legend().size(), 6u);
    EXPECT_EQ(donut.legend()[0].percent, QStringLiteral("19%")); // 10 of 52
    EXPECT_EQ(donut.legend()[0].quantity, QStringLiteral("10 m"));
    EXPECT_EQ(donut.centreText(), QStringLiteral("52"));
}

TEST(MaterialDonut, AReportTotalOfNothingShowsNoShare)
{
    // The material has 4 but the report's total is 0: the share must come out as 0, not as a
    // division by zero.
    const MaterialDonut donut({summaryOf("m1", 4)}, 0, viewLookups(), ScreenTheme{});
    EXPECT_EQ(donut.legend()[0].percent, QStringLiteral("0%"));
    EXPECT_EQ(donut.legend()[0].share, 0);
}

// Keys follow the position, p0, p1 and so on, so two calls give rows that setRows can match. Each
// project's total lies in the one material m1, which makes the opened boxes equally tall.
std::vector<ReportProjectSummary> projectsOf(std::vector<double> totals)
{
    std::vector<ReportProjectSummary> projects;
    for (std::size_t i = 0; i < totals.size(); ++i)
        projects.push_back({QStringLiteral("p%1").arg(i), QStringLiteral("Project %1").arg(i), RecordColor(0xFF10B981u), totals[i],
                            QuantityByMaterial({{QStringLiteral("m1"), totals[i]}})});
    return projects;
}

TEST(ConsumptionBars, TenRowsScaledToTheLargest)
{
    // Twelve projects against ten shown rows: 20 and 10 fall off the end. Shares are measured
    // against the largest, 100, so row 8 with 26 has 0.26 and row 9 with 25 has 0.25.
    ConsumptionBars bars(ConsumptionBars::projectRows(projectsOf({100, 90, 80, 70, 60, 50, 40, 30, 26, 25, 20, 10})), viewLookups(),
                         ScreenTheme{});
    ASSERT_EQ(bars.rows().size(), ConsumptionBars::kShownRows);
    EXPECT_EQ(bars.share(0), 1);
    // The two rows stand on either side of the colour change: a fill of exactly a quarter still
    // leaves the figure on the track, anything just above puts it on the fill.
    EXPECT_EQ(ConsumptionBars::figureColour(bars.share(9)), ConsumptionBars::kFigureOnTrack); // 0.25
    EXPECT_EQ(ConsumptionBars::figureColour(bars.share(8)), ConsumptionBars::kFigureOnFill);  // 0.26
    // With nothing used at all the largest is 0 too, and the share is 0 instead of 0 / 0.
    EXPECT_EQ(ConsumptionBars::shareOf(0, 0), 0);
}

TEST(ConsumptionBars, OneRowOpenAtATime)
{
    // Declared before the bars, so it is in place when they are built and outlives them.
    tk::FakeClock clock(kViewsNow);
    ConsumptionBars bars(ConsumptionBars::projectRows(projectsOf({3, 2})), viewLookups(), ScreenTheme{});
    // Gives the header rectangles a width to click in and keeps the height the bars chose for
    // their closed rows.
    bars.resize(400, bars.height());
    const auto click = [&](std::size_t row) {
        QTest::mouseClick(&bars, Qt::LeftButton, {}, bars.headerRect(row).center());
        // Runs the fade to its end, since the height moves with it and is compared after the
        // clicks.
        clock.advance(milliseconds(ConsumptionBars::kFadeMs));
    };
    const int closedHeight = bars.height();
    click(0);
    EXPECT_EQ(bars.expanded(), QStringLiteral("p0"));
    EXPECT_GT(bars.height(), closedHeight);
    // Opening the second row closes the first, as a single key is held; a click on the open row
    // then leaves none.
    click(1);
    EXPECT_EQ(bars.expanded(), QStringLiteral("p1"));
    click(1);
    EXPECT_EQ(bars.expanded(), std::nullopt);
    EXPECT_EQ(bars.height(), closedHeight);
    // A recompute that keeps the project keeps its row open.
    bars.toggle(1);
    // The new figures make p1 the largest, yet it stays open because the open row is known by its
    // key.
    bars.setRows(ConsumptionBars::projectRows(projectsOf({3, 5})));
    EXPECT_EQ(bars.expanded(), QStringLiteral("p1"));
}

TEST(ConsumptionBars, FillsGrowToTheirSharesAndTheOpenedBoxFadesIn)
{
    tk::FakeClock clock(kViewsNow);
    ConsumptionBars bars(ConsumptionBars::projectRows(projectsOf({4, 2})), viewLookups(), ScreenTheme{});
    EXPECT_EQ(bars.shownShare(0), 0);
    clock.advance(milliseconds(300));
    EXPECT_GT(bars.shownShare(0), 0.5); // eased out: most of the way by half the time
    EXPECT_LT(bars.shownShare(0), 1);
    clock.advance(milliseconds(300));
    EXPECT_EQ(bars.shownShare(0), 1);
    // The end of the fill is the row's share of the largest, 2 of 4.
    EXPECT_EQ(bars.shownShare(1), 0.5);
    // A recompute moves a kept row's fill on from where it stood.
    bars.setRows(ConsumptionBars::projectRows(projectsOf({4, 4})));
    // The target is now 4 of 4, but the fill has not moved before the clock does, so there is no
    // jump back to 0.
    EXPECT_EQ(bars.shownShare(1), 0.5);
    clock.advance(milliseconds(ConsumptionBars::kFillMs));
    EXPECT_EQ(bars.shownShare(1), 1);

    // The opened box fades in as it grows, the closed one out as it shrinks.
    const int closedHeight = bars.height();
    bars.toggle(0);
    // Toggling just starts the fade: until the clock advances, the box is unseen and takes no
    // height.
    EXPECT_EQ(bars.boxShown(0), 0);
    EXPECT_EQ(bars.height(), closedHeight);
    clock.advance(milliseconds(100));
    EXPECT_GT(bars.boxShown(0), 0);
    EXPECT_LT(bars.boxShown(0), 1);
    EXPECT_GT(bars.height(), closedHeight);
    clock.advance(milliseconds(100));
    EXPECT_EQ(bars.boxShown(0), 1);
    const int openHeight = bars.height();
    bars.toggle(1);
    clock.advance(milliseconds(100));
    EXPECT_GT(bars.boxShown(0), 0);
    EXPECT_LT(bars.boxShown(0), 1);
    // While one box closes and the other opens, their parts add up to one whole box; the tolerance
    // covers rounding in the sum.
    EXPECT_NEAR(bars.boxShown(0) + bars.boxShown(1), 1, 1e-9);
    clock.advance(milliseconds(100));
    EXPECT_EQ(bars.boxShown(0), 0);
    EXPECT_EQ(bars.boxShown(1), 1);
    EXPECT_EQ(bars.height(), openHeight); // both boxes hold one material
}

TEST(ReportBars, TheLegendEfficiencyAndStockHealthBarsGrowOver700Ms)
{
    tk::FakeClock clock(kViewsNow);
    const MaterialDonut donut({summaryOf("m1", 4)}, 4, viewLookups(), ScreenTheme{});
    // The maker hands back a widget without a parent, so the test owns it.
    const std::unique_ptr<QWidget> efficiency(makeEfficiencyTable({summaryOf("m1", 4)}, viewLookups(), ScreenTheme{}));
    const std::unique_ptr<QWidget> stockHealth(
        makeStockHealthChart(materialsOf({{.id = "m1", .name = "m1", .stock = 5, .minimum = 10}}), ScreenTheme{}));
    // Read through functions, so the same checks run on three different widgets at each moment.
    const std::vector<std::function<double()>> progress = {
        [&] { return donut.legendProgress(); },
        [&] { return qobject_cast<ReportTable *>(efficiency.get())->rows()->fillProgress(); },
        [&] { return qobject_cast<ReportTable *>(stockHealth.get())->rows()->fillProgress(); }};
    for (const auto &grown : progress)
        EXPECT_EQ(grown(), 0);
    // Half of the 700 ms; the easing has taken the bars past the middle by then.
    clock.advance(milliseconds(350));
    for (const auto &grown : progress) {
        EXPECT_GT(grown(), 0.5);
        EXPECT_LT(grown(), 1);
    }
    clock.advance(milliseconds(350));
    for (const auto &grown : progress)
        EXPECT_EQ(grown(), 1);
}

TEST(ConsumptionBars, ClientRowsTakeThePaletteByRow)
{
    std::vector<ReportClientSummary> clients;
    for (int i = 0; i < 10; ++i)
        clients.push_back({QStringLiteral("Client %1").arg(i), 10.0 - i, {}});
    // The palette has eight colours and starts again after them: row 8 takes the colour of row 0,
    // row 9 that of row 1. A client's name is its row's key.
    const std::vector<ConsumptionBars::Row> rows = ConsumptionBars::clientRows(clients);
    EXPECT_EQ(rows[0].colour, 0xFF0EA5E9u);
    EXPECT_EQ(rows[8].colour, 0xFF0EA5E9u);
    EXPECT_EQ(rows[9].colour, rows[1].colour);
    EXPECT_EQ(rows[3].key, QStringLiteral("Client 3"));
}

TEST(EfficiencyTable, ARowWritesJobsTotalAndAverageWithTheUnit)
{
    // The name is capitalised for display, and 7.5 over 3 jobs is written as 2.50, with two
    // decimals.
    EXPECT_EQ(efficiencyCells(summaryOf("vinyl", 7.5, 3)), (QStringList{"Vinyl", "3", "7.50 m", "2.50 m"}));
}

TEST(StockHealth, StatusFillAndMarker)
{
    struct Case {
        double stock, minimum;
        const char *badge;
        double fill;
        std::optional<double> marker;
    };
    // With a minimum, the bar's full length is twice that minimum: for 10, a stock of 5 fills 5 /
    // 20 = 0.25, the marker stands at 10 / 20 = 0.5, and 30 is capped at 1. Without a minimum
    // there is no marker, and a stock of 0 is Out even then.
    const Case cases[] = {{0, 0, "Out", 0, std::nullopt},
                          {50, 0, "OK", 0.5, std::nullopt},
                          {5, 10, "Low", 0.25, 0.5},
                          {30, 10, "OK", 1, 0.5}};
    for (const Case &c : cases) {
        const StockHealth health = stockHealthOf(c.stock, c.minimum);
        EXPECT_EQ(health.badge, QString::fromLatin1(c.badge)) << c.stock << "/" << c.minimum;
        EXPECT_DOUBLE_EQ(health.fill, c.fill) << c.stock << "/" << c.minimum;
        EXPECT_EQ(health.marker, c.marker) << c.stock << "/" << c.minimum;
    }
}

TEST(StockHealth, TheListRunsOutLowOkAndHoldsEveryMaterial)
{
    // Given in the reverse of the expected order, so an unsorted list would fail.
    const std::vector<MaterialModel> materials =
        materialsOf({{.id = "ok", .name = "ok", .stock = 30, .minimum = 10}, {.id = "low", .name = "low", .stock = 5, .minimum = 10},
                     {.id = "out", .name = "out", .stock = 0, .minimum = 10}});
    std::vector<QString> order;
    for (const MaterialModel &material : sortedByStockHealth(materials))
        order.push_back(*material.id);
    EXPECT_EQ(order, (std::vector<QString>{"out", "low", "ok"}));

    std::unique_ptr<QWidget> chart(makeStockHealthChart(materials, ScreenTheme{}));
    const auto *rows = chart->findChild<ReportRowsView *>();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->model()->rowCount(), 3);
    // The row's text opens with the badge, which shows that the chart lists the materials in the
    // sorted order too.
    EXPECT_TRUE(rows->model()->index(0, 0).data().toString().startsWith(QStringLiteral("Out")));
}

TEST(TopJobCells, BarcodeCutAtTwelve)
{
    EXPECT_EQ(topJobBarcode(QStringLiteral("ABCDEFGHIJKL")), QStringLiteral("ABCDEFGHIJKL"));
    // Thirteen characters are one too many: the first twelve stay and an ellipsis follows. Exactly
    // twelve are left whole.
    EXPECT_EQ(topJobBarcode(QStringLiteral("ABCDEFGHIJKLM")), QStringLiteral("ABCDEFGHIJKL") + QChar(0x2026));
}

TEST(TopJobCells, AUtcTimeKeepsItsUtcDayInEveryZone)
{
    const std::optional<DateTime> firstOfMarch = DateTime::parse("2025-03-01T00:30:00Z");
    ASSERT_TRUE(firstOfMarch);
    // These zone strings count hours west of UTC, so the first is four hours east and the second
    // five hours west. In the second, 00:30 UTC on 1 March is 19:30 on 28 February, and a date
    // taken from local time would show the wrong day.
    for (const char *zone : {"<+04>-4", "<-05>5"}) {
        const ReportTimeZone local(zone);
        EXPECT_EQ(topJobDate(*firstOfMarch), QStringLiteral("1/3/2025")) << zone;
    }
}

TEST(TopJobCells, AJobWithoutProjectHasNoChip)
{
    // Tells a job with no project, which has no chip, from one whose project cannot be found,
    // which has a chip with the fallback name.
    const auto name = [](const QString &id) { return id == QStringLiteral("p1") ? QStringLiteral("Shopfront") : kUnknownProjectName; };
    EXPECT_EQ(topJobProject(std::nullopt, name), std::nullopt);
    EXPECT_EQ(topJobProject(QStringLiteral("p1"), name), QStringLiteral("Shopfront"));
    EXPECT_EQ(topJobProject(QStringLiteral("gone"), name), kUnknownProjectName);
}

} // namespace
} // namespace oz::test
