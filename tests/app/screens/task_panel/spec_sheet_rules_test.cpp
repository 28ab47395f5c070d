// The spec sheets' rules: the sizes read from a recognised text, the sizes the editor holds
// already, and each sheet's number, colour and count.
#include "screens/task_panel/spec_sheet_rules.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

// A spec without a size appears as "(none)", so it fails a comparison visibly instead of dropping
// out of the list.
std::vector<QString> sizesOf(const std::vector<PrintSpec> &specs)
{
    std::vector<QString> sizes;
    for (const PrintSpec &spec : specs)
        sizes.push_back(spec.size.value_or(QStringLiteral("(none)")));
    return sizes;
}

TEST(SpecSheetRules, ReadsEveryWidthByHeightWithItsUnit)
{
    struct Case {
        const char *text;
        std::vector<QString> sizes;
    };
    // A missing or unknown unit falls back to centimetres, as with "feet", without converting the
    // numbers. A comma is no decimal sign, so "2,5 x 3" yields only 5×3. A lone "4 in" has no
    // second number and gives nothing.
    const std::vector<Case> cases{
        {"Banner 300 x 100 cm, poster 50X70, sticker 10*10mm", {"300×100 cm", "50×70 cm", "10×10 mm"}},
        {"24 x 36 inches", {"24×36 in"}},
        {"2x3 M", {"2×3 m"}},
        {"10 x 20 feet", {"10×20 cm"}},
        {"2,5 x 3", {"5×3 cm"}},
        {"code 555*1234", {"555×1234 cm"}},
        {"1.5 \u00D7 2.25 m and 4 in", {"1.5×2.25 m"}},
        {"no sizes here", {}},
    };
    for (const Case &sample : cases) {
        SCOPED_TRACE(sample.text);
        EXPECT_EQ(sizesOf(parseSizesFromOcr(QString::fromUtf8(sample.text), -3, QString(), 7)), sample.sizes);
    }
}

TEST(SpecSheetRules, ReadSpecsAreDraftsOfTheirSheet)
{
    const std::vector<PrintSpec> read = parseSizesFromOcr(QStringLiteral("40x60 cm"), -2, QStringLiteral("REF-1"), 7);
    ASSERT_EQ(read.size(), 1u);
    // Negative ids mark drafts. The sheet, the task and the reference are passed on from the
    // arguments, and the quantity starts at 1.
    EXPECT_LT(read[0].id(), 0);
    EXPECT_EQ(read[0].sourceSheetId, -2);
    EXPECT_EQ(read[0].taskId, 7);
    EXPECT_EQ(read[0].quantity, 1);
    EXPECT_EQ(read[0].ref, QStringLiteral("REF-1"));
}

TEST(SpecSheetRules, KeepsOnlySizesNotHeldYet)
{
    const auto spec = [](const char *size) { return PrintSpec::create(1, QString(), QString::fromUtf8(size)); };
    struct Case {
        const char *name;
        std::vector<PrintSpec> held;
        std::vector<PrintSpec> read;
        std::vector<QString> kept;
    };
    // Sizes are compared by number and unit: 100.0 equals 100, but cm and mm stay apart. A size
    // read twice is kept once, even when the editor holds none.
    const std::vector<Case> cases{
        {"held as typed", {spec("100×50 cm")}, {spec("100×50 cm")}, {}},
        {"held with a decimal", {spec("100.0×50 cm")}, {spec("100×50 cm")}, {}},
        {"read twice", {}, {spec("80×60 cm"), spec("80×60 cm")}, {"80×60 cm"}},
        {"another unit", {spec("100×50 cm")}, {spec("100×50 mm")}, {"100×50 mm"}},
        {"new", {spec("1×1 m")}, {spec("2×2 m")}, {"2×2 m"}},
    };
    for (const Case &sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(sizesOf(withoutKnownSizes(sample.held, sample.read)), sample.kept);
    }
}

TEST(SpecSheetRules, SheetsAreNumberedAndColouredRoundSixColours)
{
    EXPECT_EQ(specSheetBadge(0), "S1");
    EXPECT_EQ(specSheetBadge(5), "S6");
    EXPECT_EQ(specSheetColour(5), 0xFF10B981u); // green
    // Index 6 is the seventh sheet: its number goes on to S7 while its colour wraps, 6 mod 6 = 0,
    // to the first.
    EXPECT_EQ(specSheetBadge(6), "S7");
    EXPECT_EQ(specSheetColour(6), 0xFF2563EBu); // blue again
    EXPECT_EQ(specSheetSizesText(1), "1 size");
    EXPECT_EQ(specSheetSizesText(3), "3 sizes");
}

} // namespace
} // namespace oz
