/*
 * Checks the wording that sets a figure beside the year before, and the percentages behind it. An
 * absent earlier year, an earlier zero and a normal comparison each get their own text. Money
 * changes are relative, in percent, while margins move in points.
 */
#include "accounting/src/domain/figure_change.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

TEST(FigureChangeTest, AFigureIsWordedAgainstTheYearBefore)
{
    struct Case {
        qint64 current;
        std::optional<EarlierFigure> earlier;
        QString text;
    };
    const QString before = QStringLiteral("2024");
    // The first 20.0% is the gain of 2000000 over the earlier 10000000. No movement still takes
    // the up arrow, unless both figures are 0. An earlier 0 can't be divided by, so a new figure
    // gets words instead.
    const std::vector<Case> cases{
        {12000000, EarlierFigure{10000000, before}, QStringLiteral("▲ 20.0% vs 2024")},
        {8000000, EarlierFigure{10000000, before}, QStringLiteral("▼ 20.0% vs 2024")},
        {10000000, EarlierFigure{10000000, before}, QStringLiteral("▲ 0.0% vs 2024")},
        // Against a loss the change is measured on its size: from -100 to -50 is up by half.
        {-5000, EarlierFigure{-10000, before}, QStringLiteral("▲ 50.0% vs 2024")},
        {0, EarlierFigure{0, before}, QStringLiteral("Same as 2024")},
        {100000, EarlierFigure{0, before}, QStringLiteral("New vs 2024")},
        {100000, std::nullopt, QStringLiteral("No earlier year")},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.text.toStdString());
        EXPECT_EQ(figureChangeText(each.current, each.earlier), each.text);
    }
}

TEST(FigureChangeTest, TheMarginMovesInPointsAndNeedsRevenueOnBothSides)
{
    EXPECT_EQ(marginPercent(2500, 10000), 25.0);
    EXPECT_EQ(marginPercent(2500, 0), std::nullopt);
    // The difference is 22.5 - 20.0 = 2.5 points; relative growth would be 12.5%.
    EXPECT_EQ(marginChangeText(22.5, 20.0, QStringLiteral("2024")), "▲ 2.5 pts vs 2024");
    EXPECT_EQ(marginChangeText(17.5, 20.0, QStringLiteral("2024/25")), "▼ 2.5 pts vs 2024/25");
    EXPECT_EQ(marginChangeText(std::nullopt, 20.0, QStringLiteral("2024")), "No earlier margin");
    EXPECT_EQ(marginChangeText(20.0, std::nullopt, QStringLiteral("2024")), "No earlier margin");
}

TEST(FigureChangeTest, GrowthNeedsAnEarlierFigureThatIsNotZero)
{
    // EXPECT_EQ compares these doubles exactly, so the inputs need percentages that come out
    // without rounding error.
    EXPECT_EQ(growthPercent(12000000, 10000000), 20.0);
    EXPECT_EQ(growthPercent(8000000, 10000000), -20.0);
    EXPECT_EQ(growthPercent(100, 0), std::nullopt);
    EXPECT_EQ(growthPercent(100, std::nullopt), std::nullopt);
    EXPECT_EQ(percentOneDecimal(-20.0), "-20.0%");
    EXPECT_EQ(percentOneDecimal(87.46), "87.5%");
}

} // namespace
} // namespace oz::accounting
