#pragma once
// Sums of a document's line amounts, in minor units. The document total is subtotal + tax;
// self-assessed tax is shown apart and never enters the total.
#include <QtGlobal>

namespace oz::accounting {

struct DocumentTotals {
    qint64 subtotal = 0;
    qint64 tax = 0;
    qint64 selfAssessedTax = 0;

    [[nodiscard]] qint64 total() const { return subtotal + tax; }

    friend bool operator==(const DocumentTotals &, const DocumentTotals &) = default;
};

} // namespace oz::accounting
