/*
 * Rewrites purchase order lines as bill lines and leaves the tax, rounding and totals to
 * computeDocument.
 */
#include "accounting/src/services/compute_order.h"

#include "accounting/src/domain/document_math.h"

namespace oz::accounting {

ComputedOrder computeOrder(const std::vector<PurchaseOrderLineInput> &lines, const TaxRegime &regime,
                           const QHash<QString, TaxCode> &taxCodes)
{
    std::vector<DocumentLineInput> documentLines;
    documentLines.reserve(lines.size());
    // The whole line amount goes in as the quantity, at a unit price of 1, so a fractional price
    // is not rounded by itself: 3 at 10.5 enters as 31.5 times 1.
    for (const PurchaseOrderLineInput &line : lines)
        documentLines.push_back({.quantity = line.quantityOrdered * line.unitPriceMinor,
                                 .unitPriceMinor = 1,
                                 .taxCodeId = line.taxCodeId});
    // A bill is the purchase an order becomes: the same self-assessment, never tax-inclusive.
    return computeDocument(DocumentKind::bill, documentLines, regime, taxCodes, false);
}

} // namespace oz::accounting
