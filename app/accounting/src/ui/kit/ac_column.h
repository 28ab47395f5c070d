#pragma once
// A column of an accounting table: its header label, its width (a fixed one, or a share of the
// free width by `flex`), whether it holds figures (right-aligned), the cell it paints for a row
// and, when it can be sorted, the value it sorts by. AcColumnLook is what the table paints of
// it whatever the row type; acColumnSpans lays the columns out in a width.
//
//   AcColumn<TradeDocument>{.label = "Total", .numeric = true,
//                           .cell = [money](const TradeDocument &d) { return AcCell::amount(money, d.totalMinor); },
//                           .sortKey = [](const TradeDocument &d) -> AcSortKey { return d.totalMinor; }}
#include "accounting/src/ui/kit/ac_cell.h"
#include "accounting/src/ui/kit/ac_table_sort.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

// Each flex share counts this much towards a table's least width.
inline constexpr int kAcFlexUnit = 56;

struct AcColumnLook {
    QString label;
    int flex = 2;
    std::optional<int> width;
    bool numeric = false;
    bool sortable = false;
    bool tappable = false; // its cell is a button of its own
};

template <typename Row>
struct AcColumn {
    QString label;
    int flex = 2;
    std::optional<int> width;
    bool numeric = false;
    std::function<AcCell(const Row &)> cell;
    std::function<AcSortKey(const Row &)> sortKey; // unset: the column cannot be sorted
    // A click on this column's cell runs this instead of the table's row tap.
    std::function<void(const Row &)> onTap;

    [[nodiscard]] AcColumnLook look() const
    {
        return {.label = label, .flex = flex, .width = width, .numeric = numeric, .sortable = bool(sortKey), .tappable = bool(onTap)};
    }
};

struct AcColumnSpan {
    qreal left = 0;
    qreal width = 0;
};

// Fixed columns get their width, the others shares of what is left by their flex.
[[nodiscard]] std::vector<AcColumnSpan> acColumnSpans(const std::vector<AcColumnLook> &columns, qreal width);
// The sum of the fixed widths and of flex × 56 for the others: below it a phone table scrolls
// sideways.
[[nodiscard]] int acTableMinimumWidth(const std::vector<AcColumnLook> &columns);

} // namespace oz::accounting
