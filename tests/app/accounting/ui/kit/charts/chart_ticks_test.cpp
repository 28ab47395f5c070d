/*
 * Checks how a value range is cut into axis ticks and how amounts are shortened for labels. Each
 * row's step fits a quarter of the range rounded up to a round number, with both ends then moved
 * outwards to a multiple of it: 12345 / 4 ≈ 3086 becomes 5000, so the top is 15000.
 */
#include "accounting/src/ui/kit/charts/chart_ticks.h"

#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/charts/chart_text.h"

#include <gtest/gtest.h>

namespace oz::accounting::charts {
namespace {

struct TicksCase {
    const char *name;
    double lo;
    double hi;
    std::vector<double> expected;
};

TEST(ChartTicks, AboutFourEvenStepsCoverTheRange)
{
    const std::vector<TicksCase> cases{
        {"unit_range_in_quarters", 0, 1, {0, 0.25, 0.5, 0.75, 1}},
        {"thousands", 0, 12345, {0, 5000, 10000, 15000}},
        {"below_zero", -2000, 10000, {-5000, 0, 5000, 10000}},
        {"steps_of_two", 0, 7, {0, 2, 4, 6, 8}},
        {"just_below_a_round_top", 0, 99.99, {0, 25, 50, 75, 100}},
        {"fractional_low_end", -150.25, 1, {-200, -150, -100, -50, 0, 50}},
        {"equal_bounds_widen_by_one", 5, 5, {5, 5.25, 5.5, 5.75, 6}},
    };
    for (const TicksCase &row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<double> values = ticks(row.lo, row.hi);
        // Fatal, because the loop below indexes `expected` by the positions in `values`.
        ASSERT_EQ(values.size(), row.expected.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], row.expected[i], 1e-9) << "tick " << i;
    }
}

TEST(ChartTicks, LabelsDropTheCurrencyCodeOnly)
{
    const Money money(QStringLiteral("AED"), 2);
    // Amounts are in minor units: −1'500'000 is −15,000.00, and the sign stays when the code goes.
    EXPECT_EQ(compactWithoutCode(money, -1'500'000), QStringLiteral("-15.0K"));
    EXPECT_EQ(compactWithoutCode(money, 25), QStringLiteral("0.25"));
    EXPECT_EQ(compactWithoutCode(money, 0), QStringLiteral("0.00"));
}

} // namespace
} // namespace oz::accounting::charts
