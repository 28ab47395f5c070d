#include "accounting/src/ui/pdf/document_tax_summary.h"

#include <algorithm>

namespace oz::accounting {

namespace {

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
    std::vector<TaxRateTotal> totals;
    for (const DocumentLine &line : bundle.lines) {
        const TaxCode *code = codeOf(line, taxCodes);
        if (!code || line.taxMinor == 0 || (isSelfAssessed(*code, regime) && !sales))
            continue;
        const auto entry = std::find_if(totals.begin(), totals.end(), [&](const TaxRateTotal &total) { return total.rate == code->rate; });
        if (entry == totals.end())
            totals.push_back({.rate = code->rate, .taxMinor = line.taxMinor});
        else
            entry->taxMinor += line.taxMinor;
    }
    return totals;
}

bool hasReverseCharge(const DocumentBundle &bundle, const QHash<QString, TaxCode> &taxCodes)
{
    return std::any_of(bundle.lines.begin(), bundle.lines.end(), [&](const DocumentLine &line) {
        const TaxCode *code = codeOf(line, taxCodes);
        return code && code->category == TaxCategory::reverseCharge;
    });
}

} // namespace oz::accounting
