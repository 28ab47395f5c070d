/*
 * Checks that fmtNum gives a double its shortest exact text, without the ".0" that
 * shortestDecimalText adds to whole values. Negative zero loses its sign, and exponents appear at
 * 1e-7 and 1e21, not at 0.000001.
 */
#include "extensions/fmt_num.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(FmtNum, WholeValuesHaveNoPointAndOthersTheShortestText)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {160.0, "160"},         {2.0, "2"},       {1.5, "1.5"},     {0.75, "0.75"},    {0.000001, "0.000001"},
        {1e-7, "1e-7"},         {1e21, "1e+21"},  {0.1 + 0.2, "0.30000000000000004"}, {12.5, "12.5"},
        {123456789012.0, "123456789012"},         {0.0, "0"},       {-0.0, "0"},       {-2.5, "-2.5"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(fmtNum(value), QString::fromLatin1(text)) << value;
}

} // namespace
} // namespace oz
