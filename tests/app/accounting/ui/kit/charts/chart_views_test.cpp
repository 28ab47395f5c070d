/*
 * Drives the charts with mouse events sent straight to them and checks which column or week is
 * hovered, what the tooltip says, what a click reports and when a repaint happens. The pointer
 * positions are worked out from the 800 wide size that showChart sets, so a change to that width
 * or to a chart's side margins shifts every expected index. showChart returns once the window is
 * exposed, which may be before growth has ended; waitUntilGrown covers the rest where a test needs
 * it. Amounts are in minor units, so 90'000 reads as AED 900.00.
 */
#include "accounting/src/ui/kit/charts/cash_forecast_chart.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/comparison_chart.h"
#include "accounting/src/ui/kit/charts/cost_ratio_chart.h"
#include "accounting/src/ui/kit/charts/income_expense_chart.h"
#include "tests/app/accounting/ui/kit/charts/chart_test_support.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using chart_test::hover;
using chart_test::leave;


// February runs at a loss (90'000 − 95'000 = −5'000), which the tooltip test reads as "-AED
// 50.00".
std::vector<MonthlyTotals> fourMonths()
{
    return {{QDate(2025, 1, 1), 120'000, 80'000}, {QDate(2025, 2, 1), 90'000, 95'000},
            {QDate(2025, 3, 1), 150'000, 60'000}, {QDate(2025, 4, 1), 0, 20'000}};
}

// February has no sales, which the margin test relies on.
std::vector<ComparisonPoint> comparisonPoints()
{
    return {{"Jan", "January 2025", 2'000, 1'000, 750}, {"Feb", "February 2025", 0, 300, 200},
            {"Mar", "March 2025", 5'000, 2'000, 1'000}};
}

// Counts the paint events a chart receives.
class PaintCounter final : public QObject
{
public:
    // Counting starts here, so create it only after earlier paints have been delivered. Declared
    // after the chart, it is destroyed first and takes its filter along.
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on, so the chart still paints as usual.
        return false;
    }
};

// Shows `chart` at 800 × 300 and lets it settle.
template <typename Chart>
void showChart(Chart &chart)
{
    // At this width four months take (800 − 52) / 4 = 187 each, and three comparison periods (800
    // − 56) / 3 = 248 each.
    chart.resize(800, 300);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
}

template <typename Chart>
void waitUntilGrown(const Chart &chart)
{
    ASSERT_TRUE(oz::test::waitUntil([&] { return chart_test::grown(chart); }, 3000));
}

TEST(ChartHover, TheLabelBandLeftOfTheColumnsShowsNoTooltip)
{
    struct Case {
        const char *name;
        std::function<HoverChart *()> make;
        // A point 8 to the right of where the columns begin: 52 for income and expenses, 56 for
        // the other two.
        qreal firstColumnX;
    };
    const std::vector<Case> cases{
        {"income_and_expenses", [] { return new IncomeExpenseChart(fourMonths(), chart_test::kChartMoney); }, 60},
        {"comparison", [] { return new ComparisonChart(comparisonPoints(), chart_test::kChartMoney, 0, {}); }, 64},
        {"cost_ratio",
         [] { return new CostRatioChart({{"Jan", "January 2025", 50'000, 6'000, 2'000}}, 10'000, 7'000, chart_test::kChartMoney); },
         64},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<HoverChart> chart(row.make());
        showChart(*chart);
        hover(chart.get(), {30, 150});
        EXPECT_EQ(chart->hovered(), std::nullopt);
        EXPECT_FALSE(chart->tooltip()->isVisible());
        hover(chart.get(), {row.firstColumnX, 150});
        EXPECT_EQ(chart->hovered(), 0);
        EXPECT_TRUE(chart->tooltip()->isVisible());
        // If the tooltip took mouse events, it could catch the pointer when it lies over the
        // chart, and the chart would stop getting moves.
        EXPECT_TRUE(chart->tooltip()->testAttribute(Qt::WA_TransparentForMouseEvents));
        leave(chart.get());
        EXPECT_EQ(chart->hovered(), std::nullopt);
        EXPECT_FALSE(chart->tooltip()->isVisible());
    }
}

TEST(ChartTooltips, IncomeAndExpensesShowTheMonthAndItsNet)
{
    IncomeExpenseChart chart(fourMonths(), chart_test::kChartMoney);
    showChart(chart);
    // 239 is exactly where the first column ends and the second begins; the edge belongs to the
    // second, so the index is 1.
    hover(&chart, {52 + 187, 150});
    EXPECT_EQ(chart.hovered(), 1);
    const ChartTooltipContent expected{"February 2025",
                                       {tooltipRow(chartIncome(), "Income", "AED 900.00"),
                                        tooltipRow(chartExpense(), "Expenses", "AED 950.00"),
                                        tooltipRow(std::nullopt, "Net", "-AED 50.00")}};
    EXPECT_EQ(chart.tooltip()->content(), expected);
    // Centred over the column, 85 left of its centre: the frame's left edge at 52 + 1.5 · 187 − 85.
    EXPECT_NEAR(chart.tooltip()->mapToParent(QPoint(12, 12)).x(), 52 + 1.5 * 187 - 85, 1);
}

TEST(ChartHover, AnIndexPastAShortenedListShowsNothing)
{
    IncomeExpenseChart chart(fourMonths(), chart_test::kChartMoney);
    showChart(chart);
    // (780 − 52) / 187 ≈ 3.9, the fourth and last month.
    hover(&chart, {780, 150});
    ASSERT_EQ(chart.hovered(), 3);
    ASSERT_TRUE(chart.tooltip()->isVisible());
    // The pointer does not move after this, so setMonths itself has to notice that index 3 no
    // longer exists in a list of two.
    std::vector<MonthlyTotals> two = fourMonths();
    two.resize(2);
    chart.setMonths(two);
    EXPECT_FALSE(chart.tooltip()->isVisible());
}

// Unlike the column charts, the forecast has no dead band on the left: x 5 still gives week 0. In
// between the nearest point wins: 150 / 367 ≈ 0.41 gives 0 and 200 / 367 ≈ 0.54 gives 1.
TEST(ChartHover, TheCashForecastClampsToTheNearestWeek)
{
    const std::vector<CashForecastWeek> weeks{{QDate(2025, 1, 6), 10'000, 5'000, 200'000},
                                              {QDate(2025, 1, 13), 0, 40'000, 160'000},
                                              {QDate(2025, 1, 20), 80'000, 0, 240'000}};
    CashForecastChart chart(weeks, chart_test::kChartMoney);
    showChart(chart);
    // Points every (800 − 66) / 2 = 367 from x 52.
    const std::vector<std::pair<qreal, int>> cases{{5, 0}, {52 + 150, 0}, {52 + 200, 1}, {790, 2}};
    for (const auto &[x, week] : cases) {
        SCOPED_TRACE(x);
        hover(&chart, {x, 100});
        EXPECT_EQ(chart.hovered(), week);
    }
    EXPECT_EQ(chart.tooltip()->content().heading, "Week of 20/01/2025");
    // With no weeks there is nothing to clamp to, so a hover has to leave the index empty.
    chart.setWeeks({});
    hover(&chart, {300, 100});
    EXPECT_EQ(chart.hovered(), std::nullopt);
    EXPECT_FALSE(chart.tooltip()->isVisible());
}

TEST(ChartHover, AClickInTheComparisonLabelBandCallsNothing)
{
    std::vector<int> clicked;
    ComparisonChart chart(comparisonPoints(), chart_test::kChartMoney, 0, [&clicked](int index) { clicked.push_back(index); });
    showChart(chart);
    chart_test::clickAt(&chart, {20, 150});
    EXPECT_TRUE(clicked.empty());
    // 100 into the third column, which starts at 56 + 2 · 248 = 552.
    chart_test::clickAt(&chart, {56 + 248 * 2 + 100, 150});
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_EQ(chart.cursor().shape(), Qt::PointingHandCursor);
}

TEST(ChartTooltips, ComparisonMarginShowsOnlyWithSales)
{
    ComparisonChart chart(comparisonPoints(), chart_test::kChartMoney, 0, {});
    showChart(chart);
    hover(&chart, {56 + 100, 150});
    // Copied, because the next hover changes what the tooltip holds.
    const ChartTooltipContent first = chart.tooltip()->content();
    EXPECT_EQ(first.heading, "January 2025");
    ASSERT_EQ(first.lines.size(), 5u);
    // 2'000 − 1'000 − 750 = 250, and 250 of 2'000 in sales is the 12.5% margin.
    EXPECT_EQ(first.lines[3], tooltipRow(chartNet(), "Net", "AED 2.50"));
    EXPECT_EQ(first.lines[4], tooltipRow(std::nullopt, "Margin", "12.5%"));
    hover(&chart, {56 + 248 + 100, 150});
    EXPECT_EQ(chart.tooltip()->content().lines.size(), 4u) << "no margin without sales";
}

TEST(ChartTooltips, RatioTooltipSaysWhatWasOverspentOrKept)
{
    struct Case {
        const char *name;
        std::optional<qint64> cost;
        std::optional<qint64> other;
        std::vector<ChartTooltipLine> tail;
    };
    // Both costs are set against 10'000: 7'000 + 4'000 is 1'000 over, 6'000 + 2'000 leaves 2'000.
    // Breaking even counts as kept, with AED 0.00.
    const std::vector<Case> cases{
        {"overspent", 7'000, 4'000, {tooltipRow(std::nullopt, "All expenses", "AED 110.00"), tooltipRow(std::nullopt, "Overspent", "AED 10.00")}},
        {"kept", 6'000, 2'000, {tooltipRow(std::nullopt, "All expenses", "AED 80.00"), tooltipRow(std::nullopt, "Kept", "AED 20.00")}},
        {"exactly_even", 6'000, 4'000, {tooltipRow(std::nullopt, "All expenses", "AED 100.00"), tooltipRow(std::nullopt, "Kept", "AED 0.00")}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        CostRatioChart chart({{"Jan", "January 2025", 50'000, row.cost, row.other}}, 10'000, 7'000, chart_test::kChartMoney);
        showChart(chart);
        hover(&chart, {300, 150});
        const std::vector<ChartTooltipLine> &lines = chart.tooltip()->content().lines;
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[0], tooltipRow(std::nullopt, "Sales", "AED 500.00"));
        EXPECT_EQ(lines[1], tooltipNote("Per AED 100.00 of sales"));
        // The last two lines depend on the case; the sales line and the note above are the same
        // for all three.
        EXPECT_EQ(std::vector(lines.end() - 2, lines.end()), row.tail);
    }
    // Absent costs shorten the tooltip to the sales line and a note.
    CostRatioChart empty({{"Feb", "February 2025", 0, std::nullopt, std::nullopt}}, 10'000, 7'000, chart_test::kChartMoney);
    showChart(empty);
    hover(&empty, {300, 150});
    const ChartTooltipContent expected{"February 2025",
                                       {tooltipRow(std::nullopt, "Sales", "AED 0.00"), tooltipNote("No sales to measure against")}};
    EXPECT_EQ(empty.tooltip()->content(), expected);
}

TEST(ChartGrowth, AChartGrowsIntoPlaceWhenFirstShown)
{
    ComparisonChart chart(comparisonPoints(), chart_test::kChartMoney, 0, {});
    EXPECT_EQ(chart_test::growthOf(chart), 0.0) << "nothing grows before it is shown";
    showChart(chart);
    // Holds only while the animation is running, so nothing slow may come between showChart and
    // this line.
    EXPECT_FALSE(chart_test::grown(chart));
    waitUntilGrown(chart);
    EXPECT_EQ(chart_test::growthOf(chart), 1.0);
}

TEST(ChartRepaint, TheSameListAndHoverRepaintNothing)
{
    IncomeExpenseChart chart(fourMonths(), chart_test::kChartMoney);
    showChart(chart);
    hover(&chart, {60, 150});
    // Delivers the paint caused by the first hover before the counter is installed.
    QCoreApplication::processEvents();
    PaintCounter paints(&chart);
    chart.setMonths(fourMonths());
    // 60 and 100 both lie in the first column, which runs from 52 to 239; 300 below lies in the
    // second.
    hover(&chart, {100, 150});
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    hover(&chart, {300, 150});
    QCoreApplication::processEvents();
    EXPECT_GT(paints.count, 0) << "another column";
}

} // namespace
} // namespace oz::accounting
