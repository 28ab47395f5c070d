#pragma once
// The client's own line and total math, which the document editors show while the user types
// (the server computes what it posts). Integer minor units; each step rounds once, halves away
// from zero; sums are of rounded line figures and are never rounded again.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/computed_document.h"
#include "accounting/src/domain/document_line_input.h"
#include "accounting/src/domain/document_totals.h"
#include "accounting/src/domain/line_amounts.h"
#include "accounting/src/domain/line_input.h"
#include "accounting/src/domain/line_options.h"
#include "accounting/src/domain/tax_regime.h"

#include <QHash>
#include <QString>

#include <vector>

namespace oz::accounting {

[[nodiscard]] LineAmounts computeLine(const LineInput &line, LineOptions options);

[[nodiscard]] DocumentTotals computeTotals(const std::vector<LineAmounts> &lines);

// Sales (invoices, credit notes, receipts) carry no reverse-charged tax; purchases
// self-assess it on the net amount. A line whose tax code is unknown counts as having none.
[[nodiscard]] ComputedDocument computeDocument(DocumentKind kind, const std::vector<DocumentLineInput> &lines,
                                               const TaxRegime &regime, const QHash<QString, TaxCode> &taxCodes,
                                               bool taxInclusive);

} // namespace oz::accounting
