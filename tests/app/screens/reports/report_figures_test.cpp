// The number rules of the production and project reports.
#include "screens/reports/report_figures.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace oz::test {
namespace {

// Checks the reports' number rules by calling their functions directly with ordinary and edge
// values: text for reals, truncation, percentage shares, ring angles and colour steps. Whole
// numbers keep a ".0", and large ones are written without an exponent.
TEST(ReportFiguresTest, RealsAreWrittenInTheShortestFormWithAFraction)
{
    const std::pair<double, const char *> cases[] = {
        {40, "40.0"}, {87.5, "87.5"}, {0, "0.0"}, {72.46, "72.46"}, {0.1 + 0.2, "0.30000000000000004"}, {-3, "-3.0"}, {1e21, "1000000000000000000000.0"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(realInFull(value), text) << text;
}

TEST(ReportFiguresTest, SharesAndTruncationCutTowardsZero)
{
    EXPECT_EQ(truncatedValue(7.9), 7);
    EXPECT_EQ(truncatedValue(-7.9), -7);
    // NaN has no integer value, so it is given a defined result of 0.
    EXPECT_EQ(truncatedValue(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(shareText(3, 4), "75%");
    // 2/3 is 66.67%, cut to 66 and not rounded to 67. A total of zero gives "0%" instead of a
    // division by zero.
    EXPECT_EQ(shareText(2, 3), "66%");
    EXPECT_EQ(shareText(0, 0), "0%");
}

TEST(ReportFiguresTest, WedgesRunClockwiseFromTwelveAndNoneForNothing)
{
    EXPECT_TRUE(ringWedges({0, 0, 0}).empty());
    const std::vector<RingWedge> wedges = ringWedges({3, 1, 0});
    ASSERT_EQ(wedges.size(), 3u);
    EXPECT_DOUBLE_EQ(wedges[0].start, -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(wedges[0].sweep, 1.5 * std::numbers::pi);
    // The first wedge starts at -π/2 and sweeps 1.5π, so the next one begins at π.
    EXPECT_DOUBLE_EQ(wedges[1].start, std::numbers::pi);
    EXPECT_DOUBLE_EQ(wedges[1].sweep, 0.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(wedges[2].sweep, 0);
}

TEST(ReportFiguresTest, UtilisationAndRankingColoursChangeAtTheirThresholds)
{
    EXPECT_EQ(utilisationColour(39), utilisationColour(0));
    // Each threshold belongs to the upper band: 39 and 40 differ, as do 69 and 70, while values
    // beyond 100 keep the top colour.
    EXPECT_NE(utilisationColour(40), utilisationColour(39));
    EXPECT_NE(utilisationColour(70), utilisationColour(69));
    EXPECT_EQ(utilisationColour(130), utilisationColour(70));
    EXPECT_NE(rankingColour(84), rankingColour(85));
}

} // namespace
} // namespace oz::test
