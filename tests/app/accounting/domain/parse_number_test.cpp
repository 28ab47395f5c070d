/*
 * Checks the reading of a typed number as a double, row by row in one test. Text that is not a
 * plain finite decimal must give an empty optional.
 */
#include "accounting/src/domain/parse_number.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

struct ParsedNumberCase {
    const char *text;
    std::optional<double> number;
};

TEST(ParseNumber, ReadsPlainDecimalsAndRefusesEverythingElse)
{
    // Commas are dropped wherever they stand, so "1,2,3" is 123, but spaces are only allowed
    // around the number: "1 000" is refused. "1e999" is well formed yet beyond the range of a
    // double, so it is refused and does not become infinity. Digits outside ASCII are refused too.
    for (const ParsedNumberCase &each : {ParsedNumberCase{"1,234.50", 1234.5}, ParsedNumberCase{"1,2,3", 123.0}, ParsedNumberCase{" -3 ", -3.0},
                                   ParsedNumberCase{"+2", 2.0}, ParsedNumberCase{".5", 0.5}, ParsedNumberCase{"5.", 5.0}, ParsedNumberCase{"1e3", 1000.0},
                                   ParsedNumberCase{"2.5E-1", 0.25}, ParsedNumberCase{"", std::nullopt}, ParsedNumberCase{"   ", std::nullopt},
                                   ParsedNumberCase{"12a", std::nullopt}, ParsedNumberCase{"nan", std::nullopt}, ParsedNumberCase{"NaN", std::nullopt},
                                   ParsedNumberCase{"inf", std::nullopt}, ParsedNumberCase{"-Infinity", std::nullopt}, ParsedNumberCase{"0x10", std::nullopt},
                                   ParsedNumberCase{"1e999", std::nullopt}, ParsedNumberCase{".", std::nullopt}, ParsedNumberCase{"-", std::nullopt},
                                   ParsedNumberCase{"1.2.3", std::nullopt}, ParsedNumberCase{"1 000", std::nullopt}, ParsedNumberCase{"١٢", std::nullopt}}) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(parseNumber(QString::fromUtf8(each.text)), each.number);
    }
}

} // namespace
} // namespace oz::accounting
