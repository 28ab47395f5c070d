/*
 * Checks the split bar by its marker position, by pixels of a grabbed image and by the figures
 * under the bar, once with spending beyond sales and once with nothing at all. showGrown has to
 * run first, since pixels read during the growth animation would not show the final widths.
 */
#include "accounting/src/ui/kit/charts/sales_split_bar.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "tests/app/accounting/ui/kit/charts/chart_test_support.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using chart_test::near;

void showGrown(SalesSplitBar &bar)
{
    // A width of 1100 gives whole numbers: spending of 11'000 fills the bar, so sales of 10'000
    // end at x 1000.
    bar.resize(1100, 160);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    ASSERT_TRUE(oz::test::waitUntil([&] { return chart_test::grown(bar); }, 3000));
}

std::vector<SplitBarStat::Figure> figuresOf(const SalesSplitBar &bar)
{
    std::vector<SplitBarStat::Figure> figures;
    for (const SplitBarStat *stat : bar.stats())
        figures.push_back(stat->figure());
    return figures;
}

TEST(SalesSplitBar, SpendingBeyondSalesMarksWhereSalesEnd)
{
    SalesSplitBar bar(10'000, 6'000, 5'000, chart_test::kChartMoney);
    showGrown(bar);
    // Sales end at 10/11 of 1100.
    ASSERT_TRUE(bar.markerX().has_value());
    EXPECT_DOUBLE_EQ(*bar.markerX(), 1000 - 1);
    const QImage image = bar.grab().toImage();
    // The track starts at 4 + 14 = 18 and is sampled 15 further down; the marker is checked at y
    // 16, just above it.
    const int trackMiddle = 4 + 14 + 15;
    EXPECT_TRUE(near(image.pixelColor(1000, 4 + 12), AcColors::ink())) << "the marker stands above the track";
    // Cost of sales takes 6'000 / 11'000 of the width, up to x 600, so 300 is well inside it. 800
    // and 1080 fall in the other expenses.
    EXPECT_TRUE(near(image.pixelColor(300, trackMiddle), chartExpense(), 40));
    EXPECT_FALSE(near(image.pixelColor(800, trackMiddle), chartIncome(), 60)) << "nothing was kept";
    EXPECT_FALSE(near(image.pixelColor(1080, trackMiddle), AcColors::slate100(), 4)) << "the segments span the track";
    // Shares are of sales, not of spending, so they add up to 110%; the third figure is the 10%
    // beyond.
    const std::vector<SplitBarStat::Figure> expected{
        {"Cost of sales", chartExpense, "AED 60.00", "60.0% of sales", nullptr},
        {"Other expenses", chartOtherExpense, "AED 50.00", "50.0% of sales", nullptr},
        {"Spent beyond sales", AcColors::red700, "AED 10.00", "10.0% of sales", AcColors::red700}};
    EXPECT_EQ(figuresOf(bar), expected);
}

TEST(SalesSplitBar, NoSalesAndNothingSpentShowAnEmptyTrack)
{
    SalesSplitBar bar(0, 0, 0, chart_test::kChartMoney);
    showGrown(bar);
    EXPECT_FALSE(bar.markerX().has_value());
    const QImage image = bar.grab().toImage();
    for (const int x : {20, 550, 1080})
        EXPECT_TRUE(near(image.pixelColor(x, 4 + 14 + 15), AcColors::slate100(), 4)) << x;
    // With zero sales the share text is empty instead of a division by zero, and the third figure
    // is the kept one, not the overspent one.
    const std::vector<SplitBarStat::Figure> expected{{"Cost of sales", chartExpense, "AED 0.00", "", nullptr},
                                                     {"Other expenses", chartOtherExpense, "AED 0.00", "", nullptr},
                                                     {"Kept as net", chartIncome, "AED 0.00", "", nullptr}};
    EXPECT_EQ(figuresOf(bar), expected);
}

} // namespace
} // namespace oz::accounting
