#include "accounting/src/domain/parse_number.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

struct NumberCase {
    const char *text;
    std::optional<double> number;
};

TEST(ParseNumber, ReadsPlainDecimalsAndRefusesEverythingElse)
{
    for (const NumberCase &each : {NumberCase{"1,234.50", 1234.5}, NumberCase{"1,2,3", 123.0}, NumberCase{" -3 ", -3.0},
                                   NumberCase{"+2", 2.0}, NumberCase{".5", 0.5}, NumberCase{"5.", 5.0}, NumberCase{"1e3", 1000.0},
                                   NumberCase{"2.5E-1", 0.25}, NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt},
                                   NumberCase{"12a", std::nullopt}, NumberCase{"nan", std::nullopt}, NumberCase{"NaN", std::nullopt},
                                   NumberCase{"inf", std::nullopt}, NumberCase{"-Infinity", std::nullopt}, NumberCase{"0x10", std::nullopt},
                                   NumberCase{"1e999", std::nullopt}, NumberCase{".", std::nullopt}, NumberCase{"-", std::nullopt},
                                   NumberCase{"1.2.3", std::nullopt}, NumberCase{"1 000", std::nullopt}, NumberCase{"١٢", std::nullopt}}) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(parseNumber(QString::fromUtf8(each.text)), each.number);
    }
}

} // namespace
} // namespace oz::accounting
