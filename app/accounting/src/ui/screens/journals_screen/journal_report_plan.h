#pragma once
// Where the columns of a journal report table stand: one plan shared by the header and the
// rows. A column is given a share of the row, inside 16 pixels at each end, in proportion to
// its flex; the table never gets narrower than 32 plus 52 per flex of its columns.
#include "accounting/src/domain/journal_report.h"
#include "accounting/src/ui/kit/ac_column.h"

#include <vector>

namespace oz::accounting {

// The width below which the table keeps this width and scrolls sideways.
[[nodiscard]] int journalTableMinimumWidth(const std::vector<JournalColumn> &columns);

// Each column's place across a row `width` wide, from the row's left edge.
[[nodiscard]] std::vector<AcColumnSpan> journalColumnSpans(const std::vector<JournalColumn> &columns, qreal width);

} // namespace oz::accounting
