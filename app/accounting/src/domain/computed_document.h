#pragma once
// A whole document as its editor shows it: every line's amounts in input order, and the totals.
#include "accounting/src/domain/document_totals.h"
#include "accounting/src/domain/line_amounts.h"

#include <vector>

namespace oz::accounting {

struct ComputedDocument {
    std::vector<LineAmounts> lines;
    DocumentTotals totals;

    friend bool operator==(const ComputedDocument &, const ComputedDocument &) = default;
};

} // namespace oz::accounting
