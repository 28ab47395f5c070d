#pragma once
// The order editor's own figures while the user types (the server computes what it stores).
// Order prices are always net and an order is a purchase, so reverse-charged tax is
// self-assessed; a fractional unit price is multiplied by the quantity before the one rounding
// of each line.
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/computed_document.h"
#include "accounting/src/domain/tax_regime.h"
#include "accounting/src/services/purchase_order_input.h"

#include <QHash>
#include <QString>

#include <vector>

namespace oz::accounting {

// Every line's amounts in input order, and their totals.
using ComputedOrder = ComputedDocument;

// A line whose tax code is not in `taxCodes` is computed without tax.
[[nodiscard]] ComputedOrder computeOrder(const std::vector<PurchaseOrderLineInput> &lines, const TaxRegime &regime,
                                         const QHash<QString, TaxCode> &taxCodes);

} // namespace oz::accounting
