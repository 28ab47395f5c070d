#pragma once
// The "Line items" panel of a line editor (a document's, a quote's): an "Add line" button in its
// header and, as its body, the grid: the heading row over the rows, an "Add a line" row under
// them, laid out at the grid's least width inside a sideways scroll on a narrow phone. The editor
// puts its rows in `rows`, before the "Add a line" row that stays last.
//
//   AcLineItems items = acLineItems(columns, acGridMinWidth(columns), [this] { addLine(); });
//   items.rows->insertWidget(items.rows->count() - 1, row);
#include "accounting/src/ui/kit/ac_page_layout.h"

#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class AcPanel;

struct AcLineItems {
    AcPanel *panel = nullptr;
    AcWideGrid *wide = nullptr;
    QVBoxLayout *rows = nullptr;
    std::vector<QLabel *> headings; // in column order
};

[[nodiscard]] AcLineItems acLineItems(const std::vector<AcGridColumn> &columns, int minWidth, const std::function<void()> &addLine);

} // namespace oz::accounting
