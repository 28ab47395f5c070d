/*
 * Computes a document's line amounts and totals from what the editor holds. computeDocument looks
 * up each line's tax code, turns the line into a LineInput and passes it to computeLine;
 * computeTotals then adds up the rounded results. The kind, the regime and the tax-inclusive flag
 * are settled once as LineOptions, so they hold for the whole document.
 */
#include "accounting/src/domain/document_math.h"

#include "accounting/src/domain/number_format.h"

#include <algorithm>

namespace oz::accounting {

namespace {

bool isUntaxed(std::optional<TaxCategory> category)
{
    return !category || *category == TaxCategory::zeroRated || *category == TaxCategory::export_
        || *category == TaxCategory::exempt || *category == TaxCategory::outOfScope;
}

bool isReverseCharged(TaxCategory category, bool importsReverseCharge)
{
    // Imports count only under a regime that reverse-charges them; otherwise they are taxed like
    // an ordinary line.
    return category == TaxCategory::reverseCharge || (category == TaxCategory::imports && importsReverseCharge);
}

} // namespace

LineAmounts computeLine(const LineInput &line, LineOptions options)
{
    // A discount above 100 makes the line free and a negative one counts as none, so a discount
    // can neither flip the sign nor raise the price.
    const double factor = (100 - std::clamp(line.discountPercent, 0.0, 100.0)) / 100;
    // 3 units at 1999 less 10% come to 5397.3, rounded to 5397.
    const qint64 amount = roundMinor(line.quantity * static_cast<double>(line.unitPriceMinor) * factor);
    // Works from the rounded amount, not the raw product. A divisor of 100 puts the tax on top;
    // 100 plus the rate extracts tax already inside the amount.
    const auto share = [&](double divisor) {
        return roundMinor(static_cast<double>(amount) * line.taxRate / divisor);
    };
    // Has to come first: it also catches a missing category, which the next check dereferences.
    if (isUntaxed(line.category))
        return {.net = amount, .tax = 0, .selfAssessed = false};
    if (isReverseCharged(*line.category, options.importsReverseCharge)) {
        // Reverse-charged amounts are always net, even on a tax-inclusive document.
        if (options.selfAssess)
            return {.net = amount, .tax = share(100), .selfAssessed = true};
        return {.net = amount, .tax = 0, .selfAssessed = false};
    }
    if (options.taxInclusive) {
        // An inclusive 11500 at 15% holds 11500 × 15 / 115 = 1500 of tax. Net is the difference,
        // 10000, so the two add up to the amount exactly, with no second rounding.
        const qint64 tax = share(line.taxRate + 100);
        return {.net = amount - tax, .tax = tax, .selfAssessed = false};
    }
    return {.net = amount, .tax = share(100), .selfAssessed = false};
}

// Nets of 1000 and 2000 with 150 of ordinary and 300 of self-assessed tax give a subtotal of 3000,
// tax of 150 and a total of 3150.
DocumentTotals computeTotals(const std::vector<LineAmounts> &lines)
{
    DocumentTotals totals;
    for (const LineAmounts &line : lines) {
        totals.subtotal += line.net;
        (line.selfAssessed ? totals.selfAssessedTax : totals.tax) += line.tax;
    }
    return totals;
}

ComputedDocument computeDocument(DocumentKind kind, const std::vector<DocumentLineInput> &lines,
                                 const TaxRegime &regime, const QHash<QString, TaxCode> &taxCodes,
                                 bool taxInclusive)
{
    const LineOptions options{.importsReverseCharge = regime.importsReverseCharge,
                              .selfAssess = isPurchase(kind),
                              .taxInclusive = taxInclusive};
    ComputedDocument document;
    document.lines.reserve(lines.size());
    for (const DocumentLineInput &line : lines) {
        // The end iterator stands for both no code and an unknown one; either way the category
        // stays empty and computeLine charges no tax.
        const auto code = line.taxCodeId ? taxCodes.constFind(*line.taxCodeId) : taxCodes.constEnd();
        const bool known = code != taxCodes.constEnd();
        const LineInput input{.quantity = line.quantity,
                              .unitPriceMinor = line.unitPriceMinor,
                              .discountPercent = line.discountPercent,
                              .taxRate = known ? code->rate : 0,
                              .category = known ? std::optional(code->category) : std::nullopt};
        document.lines.push_back(computeLine(input, options));
    }
    document.totals = computeTotals(document.lines);
    return document;
}

} // namespace oz::accounting
