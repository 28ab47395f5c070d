/*
 * Checks two sets of rules behind the creation form without building a window. Rows of raw input
 * text go through toPrintSpec, which gives a spec or nothing. Products are sorted for the quote
 * list, and a product's parameters are read through a lookup by code, once to build the JSON to
 * send and once to list the required ones still blank.
 */
#include "screens/tasks/create_task/print_spec_draft.h"
#include "core/models/quote_draft.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// With gives false the remaining expectations go unread. The defaults describe blank inputs: no
// reference, no size and one piece.
struct RowCase {
    const char *name;
    PrintSpecDraft row;
    bool gives = true;
    std::optional<QString> ref = std::nullopt;
    std::optional<QString> size = std::nullopt;
    int quantity = 1;
};

class PrintSpecRows : public testing::TestWithParam<RowCase> {};

TEST_P(PrintSpecRows, BecomeTheSpecTheTaskCarries)
{
    const RowCase &c = GetParam();
    const std::optional<PrintSpec> spec = c.row.toPrintSpec();
    ASSERT_EQ(spec.has_value(), c.gives);
    if (!spec)
        return;
    EXPECT_EQ(spec->ref, c.ref);
    EXPECT_EQ(spec->size, c.size);
    EXPECT_EQ(spec->quantity, c.quantity);
    ASSERT_TRUE(spec->tempLocalId);
    EXPECT_LE(*spec->tempLocalId, 0) << "a temporary local id until the server answers";
    EXPECT_GE(*spec->tempLocalId, -1999999);
}

// Text in any one input is enough for a spec, but a size needs both sides above zero: "0", "." or
// a blank side drops the size and keeps the spec. Numbers are rewritten, so "2.50" by "1" reads
// 2.5×1 cm. Blank pieces become 1, while a typed "0" stays 0.
INSTANTIATE_TEST_SUITE_P(
    CreateTask, PrintSpecRows,
    testing::Values(RowCase{"blank", {"  ", " ", "", "   "}, false},
                    RowCase{"reference_alone", {" Front banner ", "", "", ""}, true, "Front banner"},
                    RowCase{"pieces_alone", {"", "", "", "4"}, true, std::nullopt, std::nullopt, 4},
                    RowCase{"whole_sides", {"", "300", "150", "2"}, true, std::nullopt, QString::fromUtf8("300×150 cm"), 2},
                    RowCase{"trailing_zero", {"", "2.50", "1", ""}, true, std::nullopt, QString::fromUtf8("2.5×1 cm")},
                    RowCase{"trailing_point", {"", "12.", "2", ""}, true, std::nullopt, QString::fromUtf8("12×2 cm")},
                    RowCase{"leading_point", {"", ".5", "1", ""}, true, std::nullopt, QString::fromUtf8("0.5×1 cm")},
                    RowCase{"lone_point", {"", ".", "150", ""}, true},
                    RowCase{"zero_side", {"", "0", "150", ""}, true},
                    RowCase{"one_side", {"", "300", "", ""}, true},
                    RowCase{"zero_pieces", {"A", "", "", "0"}, true, "A", std::nullopt, 0}),
    [](const auto &info) { return std::string(info.param.name); });

QuoteProduct product(const char *id, const char *name, std::optional<QString> category, std::vector<QuoteParam> params = {})
{
    return {.id = id, .code = id, .name = name, .category = std::move(category), .params = std::move(params)};
}

// Comparison is case-sensitive, so "Print" and "print" are separate categories with "Zinc" between
// them, and "Acrylic" precedes "banner" within "Print".
TEST(QuoteDraft, ProductsGoByCategoryAndNameInCodeUnitOrderWithoutCategoryLast)
{
    const std::vector<QuoteProduct> sorted = productsInQuoteOrder({product("a", "Odd job", std::nullopt), product("b", "Plate", "Zinc"),
                                                                   product("c", "banner", "Print"), product("d", "Acrylic", "Print"),
                                                                   product("e", "Decal", "9 Labels"), product("f", "Mat", "print")});
    QStringList names;
    for (const QuoteProduct &p : sorted)
        names.append(p.name);
    EXPECT_EQ(names, (QStringList{"Decal", "Acrylic", "banner", "Plate", "Mat", "Odd job"}))
        << "digits, then capitals, then small letters; a product with no category after \"Zinc\"";
}

TEST(QuoteDraft, ParamsSendNumbersTextsAndLeaveBlanksOut)
{
    const QuoteProduct banner =
        product("sp1", "Banner", "Print",
                {{.code = "w", .label = "Width", .isNumeric = true, .required = true},
                 {.code = "h", .label = "Height", .isNumeric = true, .required = true},
                 {.code = "note", .label = "Note", .isNumeric = false},
                 {.code = "qty", .label = "Pieces", .isNumeric = false}});
    // The numeric w is trimmed and sent as 12.5. The numeric h does not parse, so it goes as the
    // text "abc" and still counts as filled in.
    std::map<QString, QString> texts{{"w", " 12.5 "}, {"h", "abc"}, {"note", "   "}, {"qty", "12"}};
    const auto text = [&texts](const QString &code) { return texts.contains(code) ? texts.at(code) : QString(); };
    EXPECT_EQ(productParamsOf(banner, text), tk::Json::parse(R"({"w":12.5,"h":"abc","qty":"12"})"))
        << "a text parameter keeps digits as text";
    EXPECT_TRUE(missingRequiredParams(banner, text).isEmpty());

    // The lookup holds texts by reference, so it now reads this map; h has no entry and comes back
    // as an empty string.
    texts = {{"w", "  "}};
    EXPECT_EQ(productParamsOf(banner, text), std::nullopt) << "all blank: no parameters at all";
    EXPECT_EQ(missingRequiredParams(banner, text), (QStringList{"Width", "Height"})) << "blanks and a missing input count as empty";
}

} // namespace
} // namespace oz::test
