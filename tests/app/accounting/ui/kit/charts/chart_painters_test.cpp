/*
 * Paints small data sets to images and probes single pixels, rows and rectangles to check where
 * the chart painters put their bars, lines, dots and labels. Small helpers build each painter with
 * the same money and nothing hovered. The probe positions are worked out by hand from the canvas
 * size and the scale noted in the tests, so a change to a painter's margins or tick steps moves
 * them. Amounts are in hundredths: 5'000 stands for 50 on the scale. The last test paints nothing
 * and compares painters through needsRepaint.
 */
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/columns_painter.h"
#include "accounting/src/ui/kit/charts/comparison_painter.h"
#include "accounting/src/ui/kit/charts/line_painter.h"
#include "accounting/src/ui/kit/charts/ratio_painter.h"
#include "tests/app/accounting/ui/kit/charts/chart_test_support.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace oz::accounting::charts {
namespace {

using chart_test::at;
using chart_test::countInRow;
using chart_test::inkIn;
using chart_test::near;
using chart_test::painted;

const QSize kCanvas(400, 200);

// Each call makes a new shared list, even from equal items; the repaint test relies on that, as
// painters compare lists by identity.
template <typename Item>
ChartList<Item> listOf(std::vector<Item> items)
{
    return std::make_shared<const std::vector<Item>>(std::move(items));
}

ColumnsPainter columnsOf(std::vector<MonthlyTotals> months)
{
    // The values are matched to the painter's members by position, so a member added or moved
    // there has to be followed here.
    return {listOf(std::move(months)), chart_test::kChartMoney, std::nullopt, {}};
}

// One month over the 400 × 200 canvas: columns 348 wide, bars 24 wide either side of x 226.
constexpr int kIncomeX = 213;
// The middles of the two bars, 13 either side of 226, where rounded corners don't reach.
constexpr int kExpenseX = 239;

TEST(ColumnsPainter, AnAmountOfExactlyZeroDrawsNoBar)
{
    // The scale runs 0 … 60 in steps of 20 over the plot from 8 to 178.
    const QImage image = painted(columnsOf({{QDate(2025, 1, 1), 0, 5'000}}), kCanvas);
    // Row 170 lies just above the zero line at 178, so even a low bar would leave ink there.
    EXPECT_EQ(at(image, kIncomeX, 170).alpha(), 0) << "no zero-height income bar";
    EXPECT_TRUE(near(at(image, kExpenseX, 170), chartExpense()));
}

TEST(ColumnsPainter, AllZerosStillDrawTheUnitScaleWithLabelsAndTheZeroLine)
{
    const QImage image = painted(columnsOf({{QDate(2025, 1, 1), 0, 0}, {QDate(2025, 2, 1), 0, 0}}), kCanvas);
    for (const double tick : {0.25, 0.5, 0.75, 1.0}) {
        SCOPED_TRACE(tick);
        // The plot is 170 high from 8 down to 178, so 0.25 falls on row 136, 0.5 on 93, 0.75 on 51
        // and 1 on row 8.
        const int row = int(std::round(8 + (1 - tick) * 170));
        EXPECT_TRUE(near(at(image, 300, row), gridColor())) << "grid line";
        EXPECT_GT(inkIn(image, QRect(4, row - 5, 40, 10)), 0) << "tick label";
    }
    EXPECT_GT(inkIn(image, QRect(4, 173, 40, 10)), 0) << "label of 0";
    // The zero line lies on the edge between two pixel rows, so either row may carry it, and in a
    // paler shade; hence the wide tolerance.
    EXPECT_TRUE(near(at(image, 300, 177), AcColors::lineStrong(), 140) || near(at(image, 300, 178), AcColors::lineStrong(), 140));
    // The rectangle covers rows 20 to 159, so it holds the lines on 51, 93 and 136 across all 330
    // pixels, but neither the top line on 8 nor the zero line.
    EXPECT_EQ(inkIn(image, QRect(60, 20, 330, 140)) - 3 * 330, 0)
        << "nothing but the three grid lines inside the plot";
}

TEST(ColumnsPainter, NegativesHangBelowZeroWithRoundedBottomCorners)
{
    // The scale runs -30 … 10: zero at 50.5, the bar's end at 178.
    const QImage image = painted(columnsOf({{QDate(2025, 1, 1), -3'000, 0}}), kCanvas);
    EXPECT_TRUE(near(at(image, kIncomeX, 120), chartIncome()));
    EXPECT_EQ(at(image, kIncomeX, 45).alpha(), 0) << "nothing above zero";
    // 201 is the leftmost column of the income bar (213 - 12), where a rounded corner shows first.
    EXPECT_TRUE(near(at(image, 201, 53), chartIncome())) << "square corner at zero";
    EXPECT_LT(at(image, 201, 177).alpha(), 60) << "rounded corner at the far end";
    EXPECT_TRUE(near(at(image, kIncomeX, 177), chartIncome()));
}

LinePainter lineOf(std::vector<CashForecastWeek> weeks) { return {listOf(std::move(weeks)), chart_test::kChartMoney, std::nullopt, {}}; }

TEST(LinePainter, OneWeekDrawsOneDotAtTheLeftAndNoLine)
{
    // Closing 4,000: the scale runs 0 … 4,000, the point sits at the plot's top.
    const QImage image = painted(lineOf({{QDate(2025, 1, 6), 0, 0, 400'000}}), kCanvas);
    // The dot's middle is two pixels below the plot's top at 8, so row 10 is still inside it and
    // row 5 falls on the rim.
    EXPECT_TRUE(near(at(image, 52, 10), chartIncome()));
    EXPECT_TRUE(near(at(image, 52, 10 - 5), AcColors::surface())) << "the dot's rim";
    EXPECT_EQ(at(image, 200, 12).alpha(), 0) << "no line runs right of the point";
    EXPECT_EQ(at(image, 200, 50).alpha(), 0) << "no area under a line";
}

TEST(LinePainter, NoWeeksLeaveTheCanvasEmpty)
{
    const QImage image = painted(lineOf({}), kCanvas);
    EXPECT_EQ(inkIn(image, image.rect()), 0);
}

RatioPainter ratioOf(std::vector<RatioPoint> points, qint64 average, qreal progress)
{
    return {listOf(std::move(points)), 10'000, average, chart_test::kChartMoney, std::nullopt, {}, progress};
}

TEST(RatioPainter, APointWithoutACostRatioDrawsADashAboveTheZeroLine)
{
    // One column 268 wide centred at 190; the zero line at 174.
    const QImage image = painted(ratioOf({{"Jan", "January 2025", 0, std::nullopt, std::nullopt}}, 0, 1), kCanvas);
    // The rectangle ends at row 170, short of the zero line at 174, so that line can't be counted
    // as the dash.
    EXPECT_GT(inkIn(image, QRect(180, 160, 20, 11)), 0) << "the dash";
    EXPECT_EQ(countInRow(image, 150, 60, 320, chartExpense()), 0) << "no bar";
}

TEST(RatioPainter, BreakEvenShowsFromTheFirstFrameAndTheAverageOnlyAboveNinetyFivePercent)
{
    // Break-even 100 and average 70 on a scale of 0 … 150 over 14 … 174.
    const std::vector<RatioPoint> points{{"Jan", "January 2025", 20'000, 6'000, 2'000}};
    // The scale is 160 high: 100 of 150 lies 106.7 above 174, on row 67, and 70 of 150 lies 74.7
    // above it, on row 99.
    const int breakEvenRow = 67;
    const int averageRow = 99;
    // 0.95 itself still hides the average; the limit is exclusive, which is why 0.96 is tried
    // below.
    for (const qreal progress : {0.0, 0.95}) {
        SCOPED_TRACE(progress);
        const QImage image = painted(ratioOf(points, 7'000, progress), kCanvas);
        EXPECT_GT(countInRow(image, breakEvenRow, 60, 320, AcColors::red700()), 200);
        EXPECT_EQ(countInRow(image, averageRow, 60, 160, chartNet()), 0);
    }
    const QImage grown = painted(ratioOf(points, 7'000, 0.96), kCanvas);
    EXPECT_GT(countInRow(grown, averageRow, 60, 160, chartNet()), 20) << "the dashed average";
}

ComparisonPainter comparisonOf(std::vector<ComparisonPoint> points, int selected, qreal progress)
{
    return {listOf(std::move(points)), chart_test::kChartMoney, std::nullopt, selected, {}, progress};
}

TEST(ComparisonPainter, TheNetPillShowsOnlyAboveNinetyFivePercent)
{
    // Net 70 on a scale of 0 … 100 over 22 … 274; the pill stands 20 above the grown net point.
    const std::vector<ComparisonPoint> points{{"Jan", "January 2025", 10'000, 2'000, 1'000}};
    const QSize canvas(400, 300);
    // Net 70 of 100 over a height of 252 ends at 97.6. The point rises there from the zero line at
    // 274, and the pill goes with it: row 86 at 0.95, 85 at 0.96 and 78 when fully grown.
    const auto pillRow = [](qreal progress) { return int(std::round(274 + (97.6 - 274) * progress - 20)); };
    EXPECT_EQ(countInRow(painted(comparisonOf(points, 0, 0.95), canvas), pillRow(0.95), 180, 280, chartNet()), 0);
    EXPECT_GT(countInRow(painted(comparisonOf(points, 0, 0.96), canvas), pillRow(0.96), 180, 280, chartNet()), 20);
    EXPECT_EQ(countInRow(painted(comparisonOf(points, 1, 1), canvas), pillRow(1), 180, 280, chartNet()), 0)
        << "a selected index beyond the points shows no pill";
}

TEST(ComparisonPainter, BarsGrowOutOfTheZeroLine)
{
    const std::vector<ComparisonPoint> points{{"Jan", "January 2025", 10'000, 0, 0}};
    const QSize canvas(400, 300);
    // Sales 100 reach the top at 22 when grown; halfway they reach 148.
    EXPECT_TRUE(near(at(painted(comparisonOf(points, 5, 1), canvas), 211, 40), chartIncome(), 80));
    // Half grown, the bar's top is at 148, so the probes at 140 and 160 stand on either side of
    // it. The selected index 5 is beyond the one point, which keeps the pill out of the picture.
    const QImage half = painted(comparisonOf(points, 5, 0.5), canvas);
    EXPECT_EQ(at(half, 211, 140).alpha(), 0);
    EXPECT_GT(at(half, 211, 160).alpha(), 0);
}

TEST(ChartPainters, RepaintOnlyForAnotherListHoverFormatterOrProgress)
{
    const ComparisonPainter base = comparisonOf({{"Jan", "January 2025", 1, 2, 3}}, 0, 1);
    // The copy shares the list pointer with base, so the changed family is the one difference
    // between them.
    ComparisonPainter same = base;
    same.fontFamily = QStringLiteral("Serif");
    EXPECT_FALSE(same.needsRepaint(base)) << "the family is never part of the test";
    ComparisonPainter equalCopy = base;
    equalCopy.points = listOf(*base.points);
    EXPECT_TRUE(equalCopy.needsRepaint(base)) << "lists are compared by identity";
    // Every change is made to a fresh copy of base, so each must ask for a repaint by itself and
    // can't hide behind the one before.
    for (auto change : std::vector<void (*)(ComparisonPainter &)>{
             [](ComparisonPainter &p) { p.hovered = 0; }, [](ComparisonPainter &p) { p.selected = 1; },
             [](ComparisonPainter &p) { p.progress = 0.5; },
             [](ComparisonPainter &p) { p.money = Money(QStringLiteral("USD"), 2); }}) {
        ComparisonPainter changed = base;
        change(changed);
        EXPECT_TRUE(changed.needsRepaint(base));
    }
    const RatioPainter ratio = ratioOf({}, 1, 1);
    RatioPainter otherAverage = ratio;
    // The average counts as well, although the points are the same shared list.
    otherAverage.average = 2;
    EXPECT_TRUE(otherAverage.needsRepaint(ratio));
    EXPECT_FALSE(RatioPainter(ratio).needsRepaint(ratio));
    const ColumnsPainter columns = columnsOf({});
    ColumnsPainter hovered = columns;
    hovered.hovered = 1;
    EXPECT_TRUE(hovered.needsRepaint(columns));
    EXPECT_FALSE(ColumnsPainter(columns).needsRepaint(columns));
}

} // namespace
} // namespace oz::accounting::charts
