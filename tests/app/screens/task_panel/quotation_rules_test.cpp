/*
 * Checks the rules behind a task's quotation by value: how print specs and an area become pieces,
 * how numbers and areas are read and written, how option choices default, toggle and read as one
 * line, and how the results of a run become a block with rows and a total. Tasks are built from
 * JSON through Task::fromJson, so the reading of specs and headings takes part in those checks.
 * The tests share no state; each one builds its own tables, products and runs.
 */
#include "screens/task_panel/quotation_rules.h"
#include "tests/app/core/testing/task_json.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Reference, size and quantity are taken as JSON values, not as strings and ints, so that a case
// can pass null for one of them.
tk::Json quoteSpecJson(int id, const tk::Json &ref, const tk::Json &size, const tk::Json &quantity)
{
    return {{"id", id}, {"ref", ref}, {"size", size}, {"quantity", quantity}, {"attachmentId", nullptr}, {"taskId", 7}};
}

Task quoteTask(const tk::Json &fields)
{
    return Task::fromJson(withFields(taskJson(7), fields));
}

TEST(QuotationRules, PiecesFollowTheSpecsOrTheArea)
{
    // One size spelt three ways, each 120 by 80 cm: a bare number counts as centimetres, 1200 mm /
    // 10 = 120 and 1.2 m × 100 = 120. The references cover trimming (" A1 " becomes "A1") and the
    // empty one, which gives no tag.
    const tk::Json three = tk::Json::array({quoteSpecJson(1, " A1 ", "120x80", 2), quoteSpecJson(2, "", "1200 * 800 mm", nullptr),
                                            quoteSpecJson(3, "B2", "1.2×0.8m", 4)});
    struct Case {
        const char *name;
        tk::Json fields;
        std::optional<double> area;
        std::vector<QuotePiece> pieces;
    };
    // An area folds all specs into one piece. With several specs that piece takes the task's
    // quantity, 5, and not the sum of the specs; with a single spec it takes the spec's 3 over the
    // task's 9. Without an area each spec is a piece of its own and the task's 5 plays no part. A
    // missing quantity counts as 1 throughout.
    const std::vector<Case> cases{
        {"no_specs_no_quantity", {}, std::nullopt, {{.quantity = 1}}},
        {"no_specs", {{"quantity", 6}}, std::nullopt, {{.quantity = 6}}},
        {"one_spec_and_an_area", {{"quantity", 9}, {"printSpecs", tk::Json::array({quoteSpecJson(1, "  Front ", "120x80", 3)})}}, 12.5,
         {{.quantity = 3, .locationTags = {"Front"}}}},
        {"three_specs_and_an_area", {{"quantity", 5}, {"printSpecs", three}}, 2, {{.quantity = 5, .locationTags = {"A1", "B2"}}}},
        {"three_specs_and_an_area_without_quantity", {{"printSpecs", three}}, 2, {{.quantity = 1, .locationTags = {"A1", "B2"}}}},
        {"one_piece_per_spec_in_centimetres",
         {{"quantity", 5}, {"printSpecs", three}},
         std::nullopt,
         {{.widthCm = 120, .heightCm = 80, .quantity = 2, .locationTags = {"A1"}},
          {.widthCm = 120, .heightCm = 80, .quantity = 1},
          {.widthCm = 120, .heightCm = 80, .quantity = 4, .locationTags = {"B2"}}}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<QuotePiece> pieces = quotePiecesOf(quoteTask(row.fields), row.area);
        // Must stop the test on a mismatch, because the loop reads row.pieces by the same index.
        ASSERT_EQ(pieces.size(), row.pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].quantity, row.pieces[i].quantity);
            EXPECT_EQ(pieces[i].locationTags, row.pieces[i].locationTags);
            // The values are dereferenced below, so both sides have to agree on having one. The
            // height is read on the strength of the width: the table sets both or neither.
            ASSERT_EQ(pieces[i].widthCm.has_value(), row.pieces[i].widthCm.has_value());
            if (pieces[i].widthCm) {
                // Converting 1.2 m to centimetres in floating point may miss 120 by a rounding
                // step, so exact equality would be too strict.
                EXPECT_NEAR(*pieces[i].widthCm, *row.pieces[i].widthCm, 1e-9);
                EXPECT_NEAR(*pieces[i].heightCm, *row.pieces[i].heightCm, 1e-9);
            }
        }
    }
}

TEST(QuotationRules, SizesThatDoNotReadGiveAPieceWithoutSize)
{
    // An upper-case unit, an inch size and a zero width are not read as sizes. The piece still
    // comes out with its quantity of 2, so a spec is not lost for want of a size.
    for (const char *size : {"120x80 CM", "120 x 80 in", "0x80"}) {
        SCOPED_TRACE(size);
        const std::vector<QuotePiece> pieces = quotePiecesOf(quoteTask({{"printSpecs", tk::Json::array({quoteSpecJson(1, "A", size, 2)})}}),
                                                             std::nullopt);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_FALSE(pieces[0].widthCm);
        EXPECT_FALSE(pieces[0].heightCm);
        EXPECT_EQ(pieces[0].quantity, 2);
    }
}

TEST(QuotationRules, NumbersAndAreasAsTheyAreWritten)
{
    EXPECT_EQ(quoteNumberText(12), "12");
    EXPECT_EQ(quoteNumberText(12.5), "12.5");
    EXPECT_EQ(quoteNumberText(0.1), "0.1");
    // The first argument decides whether the text counts at all: with false even "3" gives no
    // area. Blank or unreadable text gives none either, rather than 0.
    EXPECT_EQ(quoteAreaOf(true, " 2.5 "), 2.5);
    EXPECT_EQ(quoteAreaOf(true, ""), std::nullopt);
    EXPECT_EQ(quoteAreaOf(true, "lots"), std::nullopt);
    EXPECT_EQ(quoteAreaOf(false, "3"), std::nullopt);
}

// Its three groups cover the cases of a default: a required group whose marked option is not the
// first, an optional group without a mark, and a required group without a mark.
QuoteProduct quoteBanner()
{
    return {.id = "banner",
            .code = "BAN",
            .name = "Banner",
            .optionGroups = {{.code = "finish", .label = "Finish", .required = true,
                              .options = {{.code = "matte", .label = "Matte"}, {.code = "gloss", .label = "Gloss", .isDefault = true}}},
                             {.code = "eyelets", .label = "Eyelets", .options = {{.code = "corners", .label = "Corners"}}},
                             {.code = "hem", .label = "Hem", .required = true, .options = {{.code = "sewn", .label = "Sewn"}}}}};
}

TEST(QuotationRules, OptionsDefaultsClicksAndTheirLine)
{
    const QuoteProduct banner = quoteBanner();
    std::map<QString, QString> options = defaultQuoteOptions(banner);
    // "gloss" wins by its mark although it comes second, "sewn" is taken because a required group
    // needs some choice, and the optional eyelets stay out of the map.
    EXPECT_EQ(options, (std::map<QString, QString>{{"finish", "gloss"}, {"hem", "sewn"}}));
    clickQuoteOption(options, banner.optionGroups[0], "gloss");
    EXPECT_EQ(options.at("finish"), "gloss") << "a required group keeps its choice";
    clickQuoteOption(options, banner.optionGroups[1], "corners");
    EXPECT_EQ(options.at("eyelets"), "corners");
    clickQuoteOption(options, banner.optionGroups[1], "corners");
    EXPECT_FALSE(options.contains("eyelets")) << "an optional group's choice clears";

    // "satin" is not among the options of the finish group, so its code stands in for a label,
    // while "sewn" finds its label "Sewn". The eyelets have no stored choice and leave no gap in
    // the line.
    const TextMap stored{{{"hem", "sewn"}, {"stray", "x"}, {"finish", "satin"}}};
    EXPECT_EQ(quoteOptionLine(banner, stored), "satin · Sewn") << "group order, unknown codes as they are, stray groups left out";
    EXPECT_EQ(quoteOptionLine(banner, std::nullopt), "");
}

TEST(QuotationRules, KnownHeadingsOfTheProjectInCodeUnitOrder)
{
    std::vector<TaskRow> tasks;
    int id = 1;
    for (const auto &[project, heading] : std::vector<std::pair<const char *, tk::Json>>{
             {"p1", "zone b"}, {"p1", "Zone A"}, {"p1", ""}, {"p1", nullptr}, {"p2", "Other"}, {"p1", "Zone A"}, {"p1", "apex"}})
        tasks.push_back(makeTaskRow(Task::fromJson(withFields(taskJson(id++, "pending", project), {{"quoteGroup", heading}}))));
    // Of the six p1 rows the empty and the null heading drop out and "Zone A" counts once. "Z"
    // (0x5A) sorts before "a" (0x61), hence "Zone A" ahead of "apex".
    EXPECT_EQ(knownQuoteHeadings(tasks, "p1"), (QStringList{"Zone A", "apex", "zone b"}));
}

TEST(QuotationRules, ProductsMatchingTheSearch)
{
    const std::vector<QuoteProduct> products{{.id = "1", .code = "VIN", .name = "vinyl"},
                                             {.id = "2", .code = "BAN", .name = "Banner", .category = QString("Textile")},
                                             {.id = "3", .code = "FLG", .name = "Flag", .category = QString("Textile")},
                                             {.id = "4", .code = "ACR", .name = "Acrylic", .category = QString("Rigid")}};
    const auto names = [](const std::vector<QuoteProduct> &found) {
        QStringList list;
        for (const QuoteProduct &product : found)
            list << product.name;
        return list;
    };
    // An empty search keeps every product, and the result is ordered by name, not in the order
    // given.
    EXPECT_EQ(names(quoteProductsMatching(products, "")), (QStringList{"Acrylic", "Banner", "Flag", "vinyl"}));
    // No name or code contains "text": both hits come from the category "Textile", compared
    // without regard to case.
    EXPECT_EQ(names(quoteProductsMatching(products, "TEXT")), (QStringList{"Banner", "Flag"}));
    EXPECT_EQ(names(quoteProductsMatching(products, "vin")), (QStringList{"vinyl"}));
    EXPECT_EQ(names(quoteProductsMatching(products, " vin")), QStringList{}) << "the search is not trimmed";
}

TEST(QuotationRules, TheBlockOfARun)
{
    const QuoteCatalog catalog{.currencyCode = "EUR", .currencyDecimals = 2};
    // Pieces and results belong together by index; the null third result is a piece that got no
    // price.
    const QuoteRun run{.pieces = {{.quantity = 3}, {.quantity = 2}, {.quantity = 1}},
                       .results = {QuotePreview{.unitPriceMinor = 150000, .amountMinor = 450000, .description = "Banner"},
                                   QuotePreview{.amountMinor = 100, .description = "Special", .needsReview = true}, std::nullopt},
                       .error = QString("Server down")};
    const QuoteBlock block = quoteBlockOf(run, catalog);
    // 150000 minor units with two decimals are 1,500.00, shown per unit beside the quantity. A
    // result that needs review shows words in place of its amount of 100.
    EXPECT_EQ(block.rows, (std::vector<QuoteBlockRow>{{.description = "Banner", .price = "EUR 1,500.00 × 3"},
                                                      {.description = "Special", .price = "Priced by hand"},
                                                      {.description = "Can't be priced yet", .failed = true}}));
    EXPECT_EQ(block.error, "Server down");
    EXPECT_TRUE(block.needsReview);
    EXPECT_EQ(block.total, "Partly priced");

    const QuoteBlock whole = quoteBlockOf({.pieces = {{.quantity = 3}, {.quantity = 1}},
                                           .results = {QuotePreview{.unitPriceMinor = 150000, .amountMinor = 450000, .description = "A"},
                                                       QuotePreview{.unitPriceMinor = 50, .amountMinor = 50, .description = "B"}}},
                                          catalog);
    EXPECT_FALSE(whole.needsReview);
    EXPECT_FALSE(whole.error);
    // The amounts already include the quantity: 450000 + 50 = 450050 minor units, or 4,500.50.
    EXPECT_EQ(whole.total, "EUR 4,500.50");
    // The unit price of 5 is there, but the total is not worked out from it.
    EXPECT_EQ(quoteBlockOf({.pieces = {{.quantity = 1}}, .results = {QuotePreview{.unitPriceMinor = 5, .description = "C"}}}, catalog).total,
              "Partly priced")
        << "a result without an amount";
}

} // namespace
} // namespace oz::test
