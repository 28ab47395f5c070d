#pragma once
// The line grid of the manual journal page: its eight columns, shared by the header row, every
// line and the totals row, and the rows themselves. A row lays its cells out by the columns
// (fixed widths as they are, the rest shared by flex alone, whatever the cells would like), so
// the three kinds of row line up; each cell is at least 34 high with a rule on its right but
// the last, and the row has a rule under it.
//
//   auto *header = new JournalGridRow(headerCells);   // one view per column, in column order
#include "accounting/src/ui/kit/ac_page_layout.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

namespace oz::accounting {

enum class JournalColumnSlot { number, account, description, contact, project, debit, credit, remove };

[[nodiscard]] const std::vector<AcGridColumn> &journalGridColumns();

// One cell: the child at the left or, in a right-aligned column, the right, vertically centred,
// on `background` when given.
class JournalGridCell final : public QWidget
{
public:
    JournalGridCell(JournalColumnSlot slot, QWidget *child, std::function<QColor()> background = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_last;
    std::function<QColor()> m_background;
};

class JournalGridRow : public QWidget
{
public:
    // One view per column (a null one leaves its cell empty); `background` tints the whole row.
    explicit JournalGridRow(std::vector<QWidget *> cells, std::function<QColor()> background = {}, QWidget *parent = nullptr);

protected:
    // For rows that make their cells themselves: lays out `cells` (the JournalGridCells).
    explicit JournalGridRow(std::function<QColor()> background, QWidget *parent = nullptr);
    void setCells(const std::vector<JournalGridCell *> &cells);
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QColor()> m_background;
};

} // namespace oz::accounting
