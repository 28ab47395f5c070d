/*
 * Chooses which lines feed a document's tax totals and finds reverse-charged lines, leaving the
 * summing to taxByRate.
 */
#include "accounting/src/ui/pdf/document_tax_summary.h"

#include <algorithm>

namespace oz::accounting {

namespace {

// Null when the line has no code or its id is not in the map; the pointer leads into taxCodes and
// holds only while that map is unchanged.
const TaxCode *codeOf(const DocumentLine &line, const QHash<QString, TaxCode> &taxCodes)
{
    if (!line.taxCodeId)
        return nullptr;
    const auto found = taxCodes.constFind(*line.taxCodeId);
    return found == taxCodes.cend() ? nullptr : &*found;
}

bool isSelfAssessed(const TaxCode &code, const TaxRegime &regime)
{
    return code.category == TaxCategory::reverseCharge || (code.category == TaxCategory::imports && regime.importsReverseCharge);
}

} // namespace

std::vector<TaxRateTotal> taxSummary(const DocumentBundle &bundle, const TaxRegime &regime, const QHash<QString, TaxCode> &taxCodes)
{
    const bool sales = !isPurchase(bundle.document.kind);
    // With 1500 of ordinary tax and 300 of reverse-charge tax, both at 15%, a purchase gives one
    // row of 1500 and a sale one of 1800.
    return taxByRate(bundle.lines, taxCodes, [&](const TaxCode &code) { return sales || !isSelfAssessed(code, regime); });
}

bool hasReverseCharge(const DocumentBundle &bundle, const QHash<QString, TaxCode> &taxCodes)
{
    return std::any_of(bundle.lines.begin(), bundle.lines.end(), [&](const DocumentLine &line) {
        const TaxCode *code = codeOf(line, taxCodes);
        return code && code->category == TaxCategory::reverseCharge;
    });
}

} // namespace oz::accounting
