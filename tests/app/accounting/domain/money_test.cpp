/*
 * Checks how amounts held as whole minor units are written as text and read back, for currencies
 * with zero, two and three decimals. Three tables feed parameterised bodies, so each row runs as a
 * test of its own under the name in its first field. Reading gives an optional, which lets refused
 * text be told apart from an amount of zero. The plain tests after the tables cover what a row
 * cannot hold: several currencies side by side, the round trip from editable text back to the
 * amount, conversion to and from doubles, and a changed process locale.
 */
#include "accounting/src/domain/money.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace oz::accounting {
namespace {

// One amount with the text expected from each way of writing it. The name becomes part of the
// test's name, so it must be unique within its table and use only letters, digits and underscores.
struct TextCase {
    const char *name;
    const char *code;
    int decimals;
    // Counted in the currency's smallest unit, so its size depends on decimals: 1234500 is
    // 1,234.500 with three decimals but would be 12,345.00 with two.
    qint64 minor;
    const char *format;
    // Differs from format only below zero, where the parentheses replace the minus and enclose the
    // code as well: -5 gives "(AED 0.05)".
    const char *formatParens;
    const char *plain;
    const char *plainParens;
    // Has neither code nor grouping and keeps the minus sign, even where the other forms use
    // parentheses.
    const char *editable;
};

class MoneyText : public testing::TestWithParam<TextCase> {};

TEST_P(MoneyText, WritesEveryForm)
{
    const TextCase &row = GetParam();
    const Money money(QString::fromLatin1(row.code), row.decimals);
    EXPECT_EQ(money.format(row.minor), QString::fromUtf8(row.format));
    EXPECT_EQ(money.format(row.minor, {.parens = true}), QString::fromUtf8(row.formatParens));
    EXPECT_EQ(money.plain(row.minor), QString::fromUtf8(row.plain));
    EXPECT_EQ(money.plain(row.minor, {.parens = true}), QString::fromUtf8(row.plainParens));
    EXPECT_EQ(money.editable(row.minor), QString::fromUtf8(row.editable));
}

// The minus stands before the code, not before the digits. The rows of -1 and -5 guard the sign of
// amounts below one major unit: -5 / 100 is 0 in integers, so a sign taken from the whole part
// would be lost. The smallest qint64 has no positive counterpart in that type, so its digits
// cannot be found by simply negating it.
INSTANTIATE_TEST_SUITE_P(
    Money, MoneyText,
    testing::Values(
        TextCase{"zero", "AED", 2, 0, "AED 0.00", "AED 0.00", "0.00", "0.00", "0.00"},
        TextCase{"thousands", "AED", 2, 123450, "AED 1,234.50", "AED 1,234.50", "1,234.50", "1,234.50", "1234.50"},
        TextCase{"minus_one_minor_unit", "AED", 2, -1, "-AED 0.01", "(AED 0.01)", "-0.01", "(0.01)", "-0.01"},
        TextCase{"minus_five_minor_units", "AED", 2, -5, "-AED 0.05", "(AED 0.05)", "-0.05", "(0.05)", "-0.05"},
        TextCase{"negative_whole", "AED", 2, -123450, "-AED 1,234.50", "(AED 1,234.50)", "-1,234.50", "(1,234.50)",
                 "-1234.50"},
        TextCase{"five_minor_units", "AED", 2, 5, "AED 0.05", "AED 0.05", "0.05", "0.05", "0.05"},
        TextCase{"minus_one_major", "AED", 2, -100, "-AED 1.00", "(AED 1.00)", "-1.00", "(1.00)", "-1.00"},
        TextCase{"three_decimals", "BHD", 3, 1234567, "BHD 1,234.567", "BHD 1,234.567", "1,234.567", "1,234.567",
                 "1234.567"},
        TextCase{"three_decimals_small", "BHD", 3, 1234500, "BHD 1,234.500", "BHD 1,234.500", "1,234.500",
                 "1,234.500", "1234.500"},
        TextCase{"zero_decimals", "JPY", 0, 1234, "JPY 1,234", "JPY 1,234", "1,234", "1,234", "1234"},
        TextCase{"zero_decimals_negative", "JPY", 0, -1234567, "-JPY 1,234,567", "(JPY 1,234,567)", "-1,234,567",
                 "(1,234,567)", "-1234567"},
        // Beyond 2^53 a real number would lose the last digit; the integer path keeps it.
        TextCase{"beyond_double_precision", "AED", 2, 9007199254740993, "AED 90,071,992,547,409.93",
                 "AED 90,071,992,547,409.93", "90,071,992,547,409.93", "90,071,992,547,409.93",
                 "90071992547409.93"},
        TextCase{"smallest_amount", "AED", 2, std::numeric_limits<qint64>::min(), "-AED 92,233,720,368,547,758.08",
                 "(AED 92,233,720,368,547,758.08)", "-92,233,720,368,547,758.08", "(92,233,720,368,547,758.08)",
                 "-92233720368547758.08"}),
    [](const auto &info) { return std::string(info.param.name); });

// One amount and its shortened text. The name follows the same rules as in TextCase.
struct CompactCase {
    const char *name;
    const char *code;
    int decimals;
    qint64 minor;
    const char *expected;
};

class MoneyCompact : public testing::TestWithParam<CompactCase> {};

TEST_P(MoneyCompact, ShortensWithKAndM)
{
    const CompactCase &row = GetParam();
    EXPECT_EQ(Money(QString::fromLatin1(row.code), row.decimals).compact(row.minor), QString::fromUtf8(row.expected));
}

// The form depends on the size in major units: in full below 10,000, then K with one decimal, M
// with two decimals from 1,000,000, and M with one decimal from 10,000,000. It is chosen before
// rounding, so 99999900 (999,999.00) stays "1000.0K" and 999999999 (9,999,999.99) becomes
// "10.00M". Ties go away from zero: 1005000 is 10.05 thousand and gives 10.1K, while 1004999 gives
// 10.0K. Shortened numbers are not grouped, as the largest amount shows.
INSTANTIATE_TEST_SUITE_P(
    Money, MoneyCompact,
    testing::Values(CompactCase{"zero", "AED", 2, 0, "AED 0.00"},
                    CompactCase{"minus_one_minor_unit", "AED", 2, -1, "-AED 0.01"},
                    CompactCase{"just_below_ten_thousand", "AED", 2, 999999, "AED 9,999.99"},
                    CompactCase{"ten_thousand_switches_to_k", "AED", 2, 1000000, "AED 10.0K"},
                    CompactCase{"k_tie_rounds_away_from_zero", "AED", 2, 1005000, "AED 10.1K"},
                    CompactCase{"k_below_tie_rounds_down", "AED", 2, 1004999, "AED 10.0K"},
                    CompactCase{"no_promotion_to_m_after_rounding", "AED", 2, 99999900, "AED 1000.0K"},
                    CompactCase{"one_million_switches_to_m", "AED", 2, 100000000, "AED 1.00M"},
                    CompactCase{"millions_two_decimals", "AED", 2, 250000000, "AED 2.50M"},
                    CompactCase{"just_below_ten_million", "AED", 2, 999999999, "AED 10.00M"},
                    CompactCase{"ten_million_switches_to_one_decimal", "AED", 2, 1000000000, "AED 10.0M"},
                    CompactCase{"negative_millions", "AED", 2, -1234500000, "-AED 12.3M"},
                    CompactCase{"negative_thousands", "AED", 2, -1234500, "-AED 12.3K"},
                    CompactCase{"zero_decimals_k", "JPY", 0, 10000, "JPY 10.0K"},
                    CompactCase{"zero_decimals_plain", "JPY", 0, 9999, "JPY 9,999"},
                    CompactCase{"three_decimals_k", "BHD", 3, 10000000, "BHD 10.0K"},
                    CompactCase{"three_decimals_plain", "BHD", 3, 9999999, "BHD 9,999.999"},
                    CompactCase{"largest_amount", "AED", 2, std::numeric_limits<qint64>::max(), "AED 92233720368.5M"}),
    [](const auto &info) { return std::string(info.param.name); });

struct ParseCase {
    const char *name;
    const char *text;
    // An empty optional means the text is refused. That differs from 0, which is a valid result,
    // as for "-0.004".
    std::optional<qint64> expected;
};

class MoneyParse : public testing::TestWithParam<ParseCase> {};

TEST_P(MoneyParse, ReadsTypedAmountOrRefuses)
{
    const Money money(QStringLiteral("AED"), 2);
    EXPECT_EQ(money.parse(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Commas, spaces and non-breaking spaces between digits are skipped. The code may only lead, in
// either case, and a minus may follow it but not precede it. Parentheses negate what they hold, so
// "(-5)" gives 500. Only the first dropped digit decides the rounding: 12.345 gives 1235, but
// 1.2349 gives 123. The range has to hold after scaling and rounding: 99999999999999999 fits a
// qint64 until it is multiplied by 100, and 92233720368547758.075 rounds to one past the largest.
INSTANTIATE_TEST_SUITE_P(
    Money, MoneyParse,
    testing::Values(
        ParseCase{"grouped", "1,234.5", 123450},
        ParseCase{"code_and_spaces", "AED 1 234.56", 123456},
        ParseCase{"parens_round_half_away", "(12.345)", -1235},
        ParseCase{"negative_zero_is_zero", "-0.004", 0},
        ParseCase{"leading_point", ".5", 50},
        ParseCase{"trailing_point", "7.", 700},
        ParseCase{"code_then_minus", "AED -3", -300},
        ParseCase{"lower_case_code", "aed12", 1200},
        ParseCase{"half_rounds_up", "12.345", 1235},
        ParseCase{"below_half_rounds_down", "12.344", 1234},
        ParseCase{"negative_half_rounds_away", "-12.345", -1235},
        ParseCase{"blank_padded_parens", "  ( 1,000 )  ", -100000},
        ParseCase{"only_first_dropped_digit_counts", "1.2349", 123},
        ParseCase{"minus_inside_parens_is_positive", "(-5)", 500},
        ParseCase{"non_breaking_space_group", "1\u00a0234.50", 123450},
        ParseCase{"leading_zeros", "000000000000000000000012.50", 1250},
        ParseCase{"largest_amount", "92233720368547758.07", std::numeric_limits<qint64>::max()},
        ParseCase{"largest_negative_amount", "-92233720368547758.07", -std::numeric_limits<qint64>::max()},
        ParseCase{"issue_17_smallest_amount", "-92233720368547758.08", std::numeric_limits<qint64>::min()},
        ParseCase{"issue_17_one_past_smallest", "-92233720368547758.09", std::nullopt},
        ParseCase{"empty", "", std::nullopt},
        ParseCase{"blank", "   ", std::nullopt},
        ParseCase{"code_alone", "AED", std::nullopt},
        ParseCase{"point_alone", ".", std::nullopt},
        ParseCase{"empty_parens", "()", std::nullopt},
        ParseCase{"minus_alone", "-", std::nullopt},
        ParseCase{"two_points", "1.2.3", std::nullopt},
        ParseCase{"trailing_letter", "12a", std::nullopt},
        ParseCase{"plus_sign", "+5", std::nullopt},
        ParseCase{"exponent", "1e3", std::nullopt},
        ParseCase{"minus_before_code", "-AED 5", std::nullopt},
        ParseCase{"parens_around_code", "(AED 5)", std::nullopt},
        ParseCase{"arabic_indic_digits", "\u0661\u0662", std::nullopt},
        ParseCase{"integer_part_overflows", "99999999999999999", std::nullopt},
        ParseCase{"one_past_largest", "92233720368547758.08", std::nullopt},
        ParseCase{"rounding_past_largest", "92233720368547758.075", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// The number of digits kept follows the currency. "1.2345" keeps three for BHD and the dropped 5
// lifts 1234 to 1235. JPY keeps none, yet a point is still accepted and the digit after it rounds
// the whole part: "12.5" gives 13 and "-12.5" gives -13.
TEST(Money, ParseRoundsOnTheCurrencysDecimals)
{
    const Money bahrain(QStringLiteral("BHD"), 3);
    EXPECT_EQ(bahrain.parse(QStringLiteral("1.2345")), 1235);
    EXPECT_EQ(bahrain.parse(QStringLiteral("BHD 1,234.567")), 1234567);
    const Money yen(QStringLiteral("JPY"), 0);
    EXPECT_EQ(yen.parse(QStringLiteral("12.5")), 13);
    EXPECT_EQ(yen.parse(QStringLiteral("12.4")), 12);
    EXPECT_EQ(yen.parse(QStringLiteral("-12.5")), -13);
    EXPECT_EQ(yen.parse(QStringLiteral("7.")), 7);
}

TEST(Money, EditableReadsBackExactly)
{
    // Includes both ends of qint64, where a sign or range slip in either direction of the trip
    // would show.
    const std::vector<qint64> amounts{0,       1,       -1,      5,      99,         100,
                                      -100,    123450,  -123456, 999999, 1000000000, std::numeric_limits<qint64>::max(),
                                      -std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
    // The code can stay the same while the decimals vary, because editable text does not contain
    // it.
    for (const int decimals : {0, 2, 3}) {
        const Money money(QStringLiteral("AED"), decimals);
        for (const qint64 minor : amounts) {
            SCOPED_TRACE(testing::Message() << decimals << " decimals, " << minor);
            EXPECT_EQ(money.parse(money.editable(minor)), minor);
        }
    }
}

// 0.125 is exact in binary, so 0.125 * 100 is a true tie at 12.5 and shows halves going away from
// zero for both signs: 13 and -13. The results of toMajor are doubles and are compared with a
// small tolerance, while those of fromMajor must match exactly.
TEST(Money, ConvertsToAndFromMajorUnits)
{
    const Money dirham(QStringLiteral("AED"), 2);
    EXPECT_DOUBLE_EQ(dirham.toMajor(123450), 1234.5);
    EXPECT_DOUBLE_EQ(dirham.toMajor(-1), -0.01);
    EXPECT_EQ(dirham.fromMajor(12.34), 1234);
    EXPECT_EQ(dirham.fromMajor(-12.34), -1234);
    EXPECT_EQ(dirham.fromMajor(0.125), 13);
    EXPECT_EQ(dirham.fromMajor(-0.125), -13);
    const Money yen(QStringLiteral("JPY"), 0);
    EXPECT_EQ(yen.fromMajor(2.5), 3);
    EXPECT_EQ(yen.fromMajor(-2.5), -3);
    const Money bahrain(QStringLiteral("BHD"), 3);
    EXPECT_DOUBLE_EQ(bahrain.toMajor(1234567), 1234.567);
    EXPECT_EQ(bahrain.fromMajor(1234.567), 1234567);
}

// Decimals are clamped to 0 through 18. Ten to the power 18 is the largest power of ten a qint64
// can hold, so the scale still fits at the upper limit.
TEST(Money, KeepsDecimalsWithinSixtyFourBits)
{
    EXPECT_EQ(Money(QStringLiteral("AED"), -1).decimals(), 0);
    EXPECT_EQ(Money(QStringLiteral("AED"), 40).decimals(), 18);
    EXPECT_EQ(Money(QStringLiteral("AED"), 40).editable(1), QStringLiteral("0.000000000000000001"));
}

TEST(Money, FormatsTheSameWhateverTheProcessLocale)
{
    // A default-built QLocale takes the current default, which keeps it for restoring later.
    // German swaps the two separators, so text that followed the locale would read 1.234.567,89.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Money money(QStringLiteral("AED"), 2);
    const QString text = money.format(123456789);
    const QString compact = money.compact(1234500);
    // The default is shared by the whole process, so it is put back before the checks and later
    // tests run under the locale they expect.
    QLocale::setDefault(before);
    EXPECT_EQ(text, QStringLiteral("AED 1,234,567.89"));
    EXPECT_EQ(compact, QStringLiteral("AED 12.3K"));
}

} // namespace
} // namespace oz::accounting
