/*
 * Checks the rounding of doubles to whole minor units and the writing of quantities and
 * percentages. Each function has its own table, run row by row through a parameterised body, and
 * the two text tables share one row type. All three round ties away from zero. The texts drop
 * trailing zeros and never group thousands.
 */
#include "accounting/src/domain/number_format.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace oz::accounting {
namespace {

struct RoundCase {
    const char *name;
    double value;
    qint64 expected;
};

class RoundMinor : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundMinor, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(roundMinor(GetParam().value), GetParam().expected);
}

// NaN gives 0, and values outside the range stop at the nearest end of qint64. These need handling
// before the conversion, since C++ leaves the cast of a double that does not fit an integer
// undefined.
INSTANTIATE_TEST_SUITE_P(
    NumberFormat, RoundMinor,
    testing::Values(RoundCase{"half", 0.5, 1}, RoundCase{"negative_half", -0.5, -1},
                    RoundCase{"two_and_a_half", 2.5, 3}, RoundCase{"negative_two_and_a_half", -2.5, -3},
                    RoundCase{"just_below_half", 1.4999, 1}, RoundCase{"negative_just_below_half", -1.4999, -1},
                    // floor(x + 0.5) gets this one wrong: the addition itself rounds up to 1.
                    RoundCase{"largest_double_below_half", 0.49999999999999994, 0},
                    RoundCase{"whole", 5997, 5997}, RoundCase{"zero", 0, 0},
                    RoundCase{"not_a_number", std::numeric_limits<double>::quiet_NaN(), 0},
                    RoundCase{"infinity", std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::max()},
                    RoundCase{"negative_infinity", -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<qint64>::min()},
                    RoundCase{"beyond_range", 1e300, std::numeric_limits<qint64>::max()}),
    [](const auto &info) { return std::string(info.param.name); });

// Used by both the quantity and the percent table. The expected text is read as Latin-1, which is
// enough for digits, point, minus and percent sign.
struct QuantityTextCase {
    const char *name;
    double value;
    const char *expected;
};

class FormatQuantity : public testing::TestWithParam<QuantityTextCase> {};

TEST_P(FormatQuantity, WritesUpToThreeDecimals)
{
    EXPECT_EQ(formatQuantity(GetParam().value), QString::fromLatin1(GetParam().expected));
}

// 1.0625 is exact in binary, so its fourth decimal is a true tie and gives 1.063, where rounding
// to even would give 1.062. The minus must go when nothing but zero is left: -0.0004 rounds to
// zero and is written "0", as is -0.0.
INSTANTIATE_TEST_SUITE_P(
    NumberFormat, FormatQuantity,
    testing::Values(QuantityTextCase{"whole", 3.0, "3"}, QuantityTextCase{"twelve", 12, "12"}, QuantityTextCase{"negative_whole", -3, "-3"},
                    QuantityTextCase{"zero", 0, "0"}, QuantityTextCase{"negative_zero", -0.0, "0"},
                    QuantityTextCase{"one_decimal", 3.1, "3.1"}, QuantityTextCase{"half", 2.5, "2.5"},
                    QuantityTextCase{"three_decimals", 0.125, "0.125"}, QuantityTextCase{"fourth_decimal_dropped", 1.0004, "1"},
                    QuantityTextCase{"exact_tie_rounds_away", 1.0625, "1.063"},
                    QuantityTextCase{"tiny_negative_is_zero", -0.0004, "0"}, QuantityTextCase{"negative_fraction", -2.5, "-2.5"},
                    QuantityTextCase{"no_grouping", 1234567.5, "1234567.5"}),
    [](const auto &info) { return std::string(info.param.name); });

class FormatPercent : public testing::TestWithParam<QuantityTextCase> {};

TEST_P(FormatPercent, WritesUpToTwoDecimalsAndSign)
{
    EXPECT_EQ(formatPercent(GetParam().value), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    NumberFormat, FormatPercent,
    testing::Values(QuantityTextCase{"five", 5, "5%"}, QuantityTextCase{"zero", 0, "0%"}, QuantityTextCase{"fifteen", 15, "15%"},
                    QuantityTextCase{"half", 0.5, "0.5%"}, QuantityTextCase{"seven_and_a_half", 7.5, "7.5%"},
                    QuantityTextCase{"two_decimals", 2.25, "2.25%"}, QuantityTextCase{"third_decimal_rounds_down", 5.001, "5%"},
                    QuantityTextCase{"third_decimal_rounds_up", 5.999, "6%"},
                    QuantityTextCase{"exact_tie_rounds_away", 2.125, "2.13%"}, QuantityTextCase{"negative", -7.5, "-7.5%"},
                    QuantityTextCase{"no_grouping", 12500, "12500%"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::accounting
