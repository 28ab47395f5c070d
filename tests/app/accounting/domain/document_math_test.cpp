/*
 * Checks document arithmetic at three levels: one line, the sum of computed lines, and a whole
 * document. computeLine splits a line into net and tax in minor units, computeTotals adds such
 * results, and computeDocument works from raw lines, finding the tax code of each and applying the
 * document kind, the tax regime and the inclusive flag. Rounding happens per line, with halves
 * going away from zero. Self-assessed tax is kept apart from charged tax and isn't part of
 * total().
 */
#include "accounting/src/domain/document_math.h"

#include "accounting/src/domain/tax_regimes.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using enum TaxCategory;

// A sale whose prices exclude tax, with the flags at their defaults. The sets below switch on one
// or two flags, so a case shows which of them changed its result.
constexpr LineOptions kSale{};
constexpr LineOptions kSaleInclusive{.taxInclusive = true};
constexpr LineOptions kPurchase{.selfAssess = true};
constexpr LineOptions kPurchaseInclusive{.selfAssess = true, .taxInclusive = true};
constexpr LineOptions kImportsPurchase{.importsReverseCharge = true, .selfAssess = true};
constexpr LineOptions kImportsSale{.importsReverseCharge = true};

// LineInput is filled by position: quantity, unit price in minor units, discount percent, tax
// rate, category. LineAmounts holds net, tax and whether the tax is self-assessed.
struct LineCase {
    const char *name;
    LineInput line;
    LineOptions options;
    LineAmounts expected;
};

class ComputeLine : public testing::TestWithParam<LineCase> {};

TEST_P(ComputeLine, SplitsNetAndTax)
{
    EXPECT_EQ(computeLine(GetParam().line, GetParam().options), GetParam().expected);
}

// 3 at 1999 is 5997, and 5% of that is 299.85, so the tax is 300. If the price includes tax, net
// is 5997 / 1.05 = 5711.43, so 5711, and tax is the remaining 286. Discounts are held between 0
// and 100 percent. Zero-rated, export, exempt and out-of-scope lines ignore their rate, as does a
// line with no category. A reverse-charged price holds no tax, so an inclusive document leaves its
// net at 10000, and the tax of 500 arises on purchases alone.
INSTANTIATE_TEST_SUITE_P(
    DocumentMath, ComputeLine,
    testing::Values(
        LineCase{"standard_exclusive", {3, 1999, 0, 5, standard}, kSale, {5997, 300, false}},
        LineCase{"standard_inclusive", {3, 1999, 0, 5, standard}, kSaleInclusive, {5711, 286, false}},
        LineCase{"credit_line_inclusive_is_symmetric", {-3, 1999, 0, 5, standard}, kSaleInclusive, {-5711, -286, false}},
        LineCase{"reduced_exclusive", {2, 1000, 0, 5, reduced}, kSale, {2000, 100, false}},
        LineCase{"tax_half_rounds_up", {1, 10, 0, 5, standard}, kSale, {10, 1, false}},
        LineCase{"negative_tax_half_rounds_away", {-1, 10, 0, 5, standard}, kSale, {-10, -1, false}},
        LineCase{"discount", {1, 1000, 12.5, 0, std::nullopt}, kSale, {875, 0, false}},
        LineCase{"negative_discount_is_none", {1, 1000, -10, 0, std::nullopt}, kSale, {1000, 0, false}},
        LineCase{"discount_over_hundred_is_all", {1, 1000, 150, 5, standard}, kSale, {0, 0, false}},
        LineCase{"discounted_taxed_line", {4, 2500, 10, 5, standard}, kSale, {9000, 450, false}},
        LineCase{"half_minor_unit_rounds_up", {0.5, 1, 0, 0, std::nullopt}, kSale, {1, 0, false}},
        LineCase{"negative_half_minor_unit_rounds_away", {-0.5, 1, 0, 0, std::nullopt}, kSale, {-1, 0, false}},
        LineCase{"fractional_quantity", {2.5, 333, 0, 0, std::nullopt}, kSale, {833, 0, false}},
        LineCase{"no_code_on_inclusive_document", {1, 1050, 0, 0, std::nullopt}, kSaleInclusive, {1050, 0, false}},
        LineCase{"no_category_ignores_rate", {1, 1050, 0, 5, std::nullopt}, kSaleInclusive, {1050, 0, false}},
        LineCase{"zero_rated_at_fifteen", {1, 10000, 0, 15, zeroRated}, kSale, {10000, 0, false}},
        LineCase{"export_at_fifteen", {1, 10000, 0, 15, export_}, kSaleInclusive, {10000, 0, false}},
        LineCase{"exempt_at_fifteen", {1, 10000, 0, 15, exempt}, kPurchase, {10000, 0, false}},
        LineCase{"out_of_scope_at_fifteen", {1, 10000, 0, 15, outOfScope}, kSale, {10000, 0, false}},
        LineCase{"reverse_charge_self_assessed", {1, 10000, 0, 5, reverseCharge}, kPurchase, {10000, 500, true}},
        LineCase{"reverse_charge_on_sale", {1, 10000, 0, 5, reverseCharge}, kSale, {10000, 0, false}},
        LineCase{"reverse_charge_inclusive_stays_net", {1, 10000, 0, 5, reverseCharge}, kPurchaseInclusive,
                 {10000, 500, true}},
        LineCase{"imports_reverse_charged", {1, 10000, 0, 5, imports}, kImportsPurchase, {10000, 500, true}},
        LineCase{"imports_reverse_charged_on_sale", {1, 10000, 0, 5, imports}, kImportsSale, {10000, 0, false}},
        LineCase{"imports_taxed_like_standard", {1, 10000, 0, 5, imports}, kPurchase, {10000, 500, false}},
        LineCase{"imports_taxed_inclusive", {1, 10000, 0, 5, imports}, kPurchaseInclusive, {9524, 476, false}},
        LineCase{"one_minor_unit_has_no_tax", {1, 1, 0, 5, standard}, kSale, {1, 0, false}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DocumentMath, TotalsSumLinesAndKeepSelfAssessedTaxApart)
{
    EXPECT_EQ(computeTotals({}), (DocumentTotals{0, 0, 0}));
    // Net is 5997 + 10000 - 1000 = 14997. The credit line takes 50 off the charged tax, 300 - 50 =
    // 250, while the 500 goes to the self-assessed sum. The total is 14997 + 250 = 15247, without
    // the 500.
    const DocumentTotals totals = computeTotals({{5997, 300, false}, {10000, 500, true}, {-1000, -50, false}});
    EXPECT_EQ(totals, (DocumentTotals{14997, 250, 500}));
    EXPECT_EQ(totals.total(), 15247);
}

TaxCode taxCode(const char *id, double rate, TaxCategory category)
{
    return {.id = QString::fromLatin1(id), .code = QString::fromLatin1(id), .name = QString::fromLatin1(id),
            .rate = rate, .category = category, .isActive = true, .createdAt = {}};
}

// Each key equals the id of its code, and document lines refer to that key. The im rate of 20
// differs from the other rates, so import tax stands out in the results.
const QHash<QString, TaxCode> kCodes{
    {QStringLiteral("sr"), taxCode("sr", 5, standard)},
    {QStringLiteral("rc"), taxCode("rc", 5, reverseCharge)},
    {QStringLiteral("im"), taxCode("im", 20, imports)},
    {QStringLiteral("zr"), taxCode("zr", 0, zeroRated)},
};

// Gives the fields that don't vary in these tests fixed values, so that a call shows just
// quantity, price, tax code and discount.
DocumentLineInput line(double quantity, qint64 unitPriceMinor, std::optional<QString> taxCodeId,
                       double discountPercent = 0)
{
    return {.productId = std::nullopt,
            .description = QStringLiteral("Vinyl banner"),
            .quantity = quantity,
            .unitPriceMinor = unitPriceMinor,
            .discountPercent = discountPercent,
            .accountId = QStringLiteral("4000"),
            .taxCodeId = std::move(taxCodeId),
            .projectId = std::nullopt,
            .warehouseId = std::nullopt};
}

TEST(DocumentMath, ReverseChargeIsSelfAssessedOnPurchasesOnly)
{
    const std::vector<DocumentLineInput> lines{line(1, 10000, QStringLiteral("rc"))};
    const TaxRegime &regime = regimeById(QStringLiteral("ae"));
    // On a bill the buyer accounts for the tax: 5% of 10000 is 500 in selfAssessedTax, and the
    // payable total stays 10000.
    const ComputedDocument bill = computeDocument(DocumentKind::bill, lines, regime, kCodes, false);
    EXPECT_EQ(bill, (ComputedDocument{{{10000, 500, true}}, {10000, 0, 500}}));
    EXPECT_EQ(bill.totals.total(), 10000);

    const ComputedDocument invoice = computeDocument(DocumentKind::invoice, lines, regime, kCodes, false);
    EXPECT_EQ(invoice, (ComputedDocument{{{10000, 0, false}}, {10000, 0, 0}}));

    // Prices are flagged as tax-inclusive here, yet the tax is still 500 and not 476, because a
    // reverse-charged price holds no tax.
    for (const DocumentKind kind : {DocumentKind::invoice, DocumentKind::creditNote, DocumentKind::bill,
                                    DocumentKind::supplierCredit, DocumentKind::expense, DocumentKind::receipt}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const ComputedDocument document = computeDocument(kind, lines, regime, kCodes, true);
        EXPECT_EQ(document.lines.at(0).selfAssessed, isPurchase(kind));
        EXPECT_EQ(document.totals.selfAssessedTax, isPurchase(kind) ? 500 : 0);
    }
}

TEST(DocumentMath, ImportsFollowTheRegime)
{
    // The same import code at 20% gives 2000 either way; the regime decides whether the tax is
    // self-assessed (gb) or charged like standard tax (sa).
    const std::vector<DocumentLineInput> lines{line(1, 10000, QStringLiteral("im"))};
    const ComputedDocument britain =
        computeDocument(DocumentKind::bill, lines, regimeById(QStringLiteral("gb")), kCodes, false);
    EXPECT_EQ(britain.totals, (DocumentTotals{10000, 0, 2000}));
    const ComputedDocument saudi =
        computeDocument(DocumentKind::bill, lines, regimeById(QStringLiteral("sa")), kCodes, false);
    EXPECT_EQ(saudi.totals, (DocumentTotals{10000, 2000, 0}));
}

TEST(DocumentMath, RoundsTaxPerLineNeverOnTheSum)
{
    const TaxRegime &regime = regimeById(QStringLiteral("ae"));
    const std::vector<DocumentLineInput> twoMinorUnits(2, line(1, 1, QStringLiteral("sr")));
    EXPECT_EQ(computeDocument(DocumentKind::invoice, twoMinorUnits, regime, kCodes, false).totals,
              (DocumentTotals{2, 0, 0}));
    // Ten lines of 0.35 tax each: 0 per line, though 3.5 on the sum would round to 4.
    const std::vector<DocumentLineInput> tenLines(10, line(1, 7, QStringLiteral("sr")));
    EXPECT_EQ(computeDocument(DocumentKind::invoice, tenLines, regime, kCodes, false).totals,
              (DocumentTotals{70, 0, 0}));
}

TEST(DocumentMath, KeepsLineOrderAndTreatsUnknownCodesAsNone)
{
    // The prices include tax, so 5997 splits into 5711 and 286. The id retired is not in kCodes
    // and is treated like a line without a code, with its full 1050 as net. Half off 2 x 500
    // leaves 500. Net adds up to 5711 + 1050 + 1050 + 500 = 8311.
    const std::vector<DocumentLineInput> lines{line(3, 1999, QStringLiteral("sr")),
                                               line(1, 1050, QStringLiteral("retired")),
                                               line(1, 1050, std::nullopt),
                                               line(2, 500, QStringLiteral("zr"), 50)};
    const ComputedDocument document =
        computeDocument(DocumentKind::invoice, lines, regimeById(QStringLiteral("ae")), kCodes, true);
    EXPECT_EQ(document, (ComputedDocument{{{5711, 286, false}, {1050, 0, false}, {1050, 0, false}, {500, 0, false}},
                                          {8311, 286, 0}}));
}

TEST(DocumentMath, EmptyDocumentIsZero)
{
    const ComputedDocument document =
        computeDocument(DocumentKind::bill, {}, regimeById(QStringLiteral("gb")), kCodes, false);
    EXPECT_EQ(document, (ComputedDocument{{}, {0, 0, 0}}));
}

} // namespace
} // namespace oz::accounting
