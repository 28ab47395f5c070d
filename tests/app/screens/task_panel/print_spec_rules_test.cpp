/*
 * Checks the rules behind editing a print spec: how typed text is written into the size, which
 * fields count as changed, and when a draft has enough in it to be sent. A spec keeps its size as
 * one string such as "20×30 cm", so editing one dimension has to carry the other and the unit
 * over. The edits return new specs, which lets one constant spec serve several expectations.
 */
#include "screens/task_panel/print_spec_rules.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Gives the spec a server id, as if it had been saved before. The size goes through UTF-8 because
// the × sign lies outside ASCII.
PrintSpec savedSpecOf(const char *size, std::optional<int> quantity = 1, std::optional<QString> ref = std::nullopt)
{
    return PrintSpec::create(quantity, std::move(ref), QString::fromUtf8(size)).withServerId(5);
}

TEST(PrintSpecRules, TypedDimensionsAreWrittenAsTypedAndAnEmptyFieldIsZero)
{
    const PrintSpec spec = savedSpecOf("20×30 cm");
    EXPECT_EQ(withWidthText(spec, QStringLiteral("25.5")).size, QStringLiteral("25.5×30 cm"));
    EXPECT_EQ(withHeightText(spec, QStringLiteral("12")).size, QStringLiteral("20×12 cm"));
    EXPECT_EQ(withWidthText(spec, QString()).size, QStringLiteral("0×30 cm"));
    EXPECT_EQ(withHeightText(spec, QString()).size, QStringLiteral("20×0 cm"));
    // The unit stays; a size without one gets centimetres.
    EXPECT_EQ(withWidthText(savedSpecOf("80.5×60 mm"), QStringLiteral("90")).size, QStringLiteral("90×60 mm"));
    // "big" yields no dimensions, so the width that was not typed becomes 0 and the unit falls
    // back to centimetres.
    EXPECT_EQ(withHeightText(savedSpecOf("big"), QStringLiteral("4")).size, QStringLiteral("0×4 cm"));
    EXPECT_EQ(dimensionText(20.0), QStringLiteral("20"));
    EXPECT_EQ(dimensionText(20.5), QStringLiteral("20.5"));
    EXPECT_EQ(dimensionText(0), QStringLiteral("0"));
}

TEST(PrintSpecRules, AQuantityIsAWholeNumberOrZero)
{
    // "2." is what the field holds halfway through typing "2.5"; it gives 0, not 2, as does an
    // empty field.
    for (const auto &[typed, quantity] : {std::pair{"2", 2}, {"12", 12}, {"2.5", 0}, {"", 0}, {"2.", 0}}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(quantityFromText(QString::fromLatin1(typed)), quantity);
    }
}

TEST(PrintSpecRules, ChangesCompareReferencesAsTextAndSizesAsNumbers)
{
    const PrintSpec spec = savedSpecOf("20×30 cm", 2);
    // The size text becomes "20.0×30 cm", which differs as text but not as numbers, so no field is
    // marked.
    EXPECT_FALSE(changesBetween(withWidthText(spec, QStringLiteral("20.0")), spec).any());
    EXPECT_EQ(changesBetween(withWidthText(spec, QStringLiteral("25")), spec), (SpecFieldChanges{.width = true}));
    EXPECT_EQ(changesBetween(withHeightText(spec, QStringLiteral("31")), spec), (SpecFieldChanges{.height = true}));
    EXPECT_EQ(changesBetween(spec.copyWith({.quantity = 3}), spec), (SpecFieldChanges{.quantity = true}));
    // A missing reference and an empty one read the same.
    EXPECT_FALSE(changesBetween(spec.copyWith({.ref = QString()}), spec).any());
    EXPECT_EQ(changesBetween(spec.copyWith({.ref = QStringLiteral("A")}), spec), (SpecFieldChanges{.ref = true}));
}

TEST(PrintSpecRules, OneSharedReferenceAndWhatADraftMustHoldToBeSent)
{
    // Builds one spec for each reference with the same size and quantity, so that only the
    // references can decide the result.
    const auto specs = [](std::initializer_list<std::optional<QString>> refs) {
        std::vector<PrintSpec> made;
        for (const std::optional<QString> &ref : refs)
            made.push_back(savedSpecOf("1×1 cm", 1, ref));
        return made;
    };
    EXPECT_TRUE(sharesOneReference({}));
    EXPECT_TRUE(sharesOneReference(specs({QStringLiteral("A"), QStringLiteral("A")})));
    EXPECT_TRUE(sharesOneReference(specs({std::nullopt, std::nullopt})));
    EXPECT_FALSE(sharesOneReference(specs({QStringLiteral("A"), QStringLiteral("B")})));
    // A missing reference is a value of its own here: it matches another missing one but not "A".
    EXPECT_FALSE(sharesOneReference(specs({QStringLiteral("A"), std::nullopt})));

    // The blank draft: quantity 1, no reference, no size. One dimension is enough to make it worth
    // sending, and so is a quantity other than the initial 1, even 0. The second argument tells
    // whether the reference is shared by all rows.
    const PrintSpec empty = PrintSpec::create(1, QString(), QStringLiteral("0×0 cm"));
    EXPECT_FALSE(isWorthSending(empty, false));
    EXPECT_TRUE(isWorthSending(empty.copyWith({.size = QStringLiteral("20×0 cm")}), true));
    EXPECT_TRUE(isWorthSending(empty.copyWith({.quantity = 0}), true));
    // A reference counts only where each row has its own.
    EXPECT_TRUE(isWorthSending(empty.copyWith({.ref = QStringLiteral("AB")}), false));
    EXPECT_FALSE(isWorthSending(empty.copyWith({.ref = QStringLiteral("AB")}), true));
    // Spaces alone don't count as a reference.
    EXPECT_FALSE(isWorthSending(empty.copyWith({.ref = QStringLiteral("  ")}), false));
}

} // namespace
} // namespace oz::test
