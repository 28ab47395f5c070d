#pragma once
// The tax of a document by rate, as its totals print it, and whether it carries a
// reverse-charged line. Pure rules over the stored lines; the screen and the PDF share them.
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/document_bundle.h"
#include "accounting/src/domain/tax_regime.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <vector>

namespace oz::accounting {

struct TaxRateTotal {
    double rate = 0; // percent
    qint64 taxMinor = 0;

    friend bool operator==(const TaxRateTotal &, const TaxRateTotal &) = default;
};

// The summed tax of a document's or a quote's `lines` per rate, rates in the order they first
// occur; two codes of one rate share a row. A line takes part when its code is known, its tax is
// not 0 and `counts` takes its code.
template<class Line, class Counts>
[[nodiscard]] std::vector<TaxRateTotal> taxByRate(const std::vector<Line> &lines, const QHash<QString, TaxCode> &taxCodes, Counts counts)
{
    std::vector<TaxRateTotal> totals;
    for (const Line &line : lines) {
        const auto code = line.taxCodeId ? taxCodes.constFind(*line.taxCodeId) : taxCodes.cend();
        if (code == taxCodes.cend() || line.taxMinor == 0 || !counts(*code))
            continue;
        const auto entry = std::find_if(totals.begin(), totals.end(), [&](const TaxRateTotal &total) { return total.rate == code->rate; });
        if (entry == totals.end())
            totals.push_back({.rate = code->rate, .taxMinor = line.taxMinor});
        else
            entry->taxMinor += line.taxMinor;
    }
    return totals;
}

// A document's tax by rate: a self-assessed line (reverse charge, or imports where the regime
// reverse-charges them) counts only on a sales kind.
[[nodiscard]] std::vector<TaxRateTotal> taxSummary(const DocumentBundle &bundle, const TaxRegime &regime,
                                                   const QHash<QString, TaxCode> &taxCodes);

// True when a line's tax code has the category reverse charge; imports never count.
[[nodiscard]] bool hasReverseCharge(const DocumentBundle &bundle, const QHash<QString, TaxCode> &taxCodes);

} // namespace oz::accounting
