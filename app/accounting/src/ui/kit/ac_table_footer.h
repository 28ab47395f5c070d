#pragma once
// The totals row under an accounting table's rows: one optional cell per column (laid out like
// the rows, in bold), usually "Total" first and amounts under the numeric columns.
#include "accounting/src/ui/kit/ac_cell.h"

#include <optional>
#include <vector>

namespace oz::accounting {

struct AcTableFooter {
    std::vector<std::optional<AcCell>> cells;

    friend bool operator==(const AcTableFooter &, const AcTableFooter &) = default;
};

} // namespace oz::accounting
