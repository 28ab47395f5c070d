#pragma once
// The line grid of the manual journal page: its eight columns, shared by the header row, every
// line and the totals row, and the rows themselves (AcGridRow over these columns).
//
//   auto *header = new JournalGridRow(headerCells);   // one view per column, in column order
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_page_layout.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

namespace oz::accounting {

enum class JournalColumnSlot { number, account, description, contact, project, debit, credit, remove };

[[nodiscard]] const std::vector<AcGridColumn> &journalGridColumns();
// The columns of the totals row: the grid's, with Description, Contact and Project made one
// cell (their flex together, so the rest still line up) in which the difference runs right-
// aligned under Project as far left as it needs: "Difference 1,234,567.89" is wider than Project.
[[nodiscard]] const std::vector<AcGridColumn> &journalTotalsColumns();

// The cell of `slot`'s column holding `child`.
[[nodiscard]] AcGridCell *journalGridCell(JournalColumnSlot slot, QWidget *child, std::function<QColor()> background = {});

class JournalGridRow : public AcGridRow
{
public:
    // One view per column (a null one leaves its cell empty); `background` tints the whole row.
    explicit JournalGridRow(std::vector<QWidget *> cells, std::function<QColor()> background = {}, QWidget *parent = nullptr);

protected:
    // For rows that make their cells themselves (journalGridCell), in column order.
    explicit JournalGridRow(std::function<QColor()> background, QWidget *parent = nullptr);
    void setCells(const std::vector<AcGridCell *> &cells);
};

} // namespace oz::accounting
