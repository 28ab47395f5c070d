/*
 * Keeps the column layout of the manual journal grid in one place and builds cells and rows from
 * it. The main list is made once, and the totals list is derived from a copy of it, so a change to
 * a width or flex reaches both. Cells find their column by using the slot's value as an index,
 * which ties the order of the list to the order of JournalColumnSlot.
 */
#include "accounting/src/ui/screens/journals_screen/journal_grid.h"

#include "accounting/src/ui/kit/ac_text.h"

namespace oz::accounting {

// Built on the first call and shared after that, so the returned reference stays valid for later
// callers.
const std::vector<AcGridColumn> &journalGridColumns()
{
    // Each flex column keeps the room of its title, in the heading's eyebrow style: a grid
    // narrower than that scrolls sideways.
    static const std::vector<AcGridColumn> columns = [] {
        std::vector<AcGridColumn> fitted{
            {.header = QStringLiteral("#"), .fixedWidth = 38, .centred = true},
            {.header = QStringLiteral("Account"), .flex = 4},
            {.header = QStringLiteral("Description"), .flex = 4},
            {.header = QStringLiteral("Contact"), .flex = 3},
            {.header = QStringLiteral("Project"), .flex = 2},
            {.header = QStringLiteral("Debit"), .fixedWidth = 132, .alignEnd = true},
            {.header = QStringLiteral("Credit"), .fixedWidth = 132, .alignEnd = true},
            {.header = QString(), .fixedWidth = 36},
        };
        acFitGridColumns(fitted, {}, AcText::eyebrow().font);
        return fitted;
    }();
    return columns;
}

// Project takes over the flex of the two columns before it, 4 + 3 + 2 = 9, and their least widths,
// and then those two are erased. Six columns remain, so slot values past Account no longer index
// this list: Debit is 5 in the grid but 3 here.
const std::vector<AcGridColumn> &journalTotalsColumns()
{
    static const std::vector<AcGridColumn> columns = [] {
        std::vector<AcGridColumn> merged = journalGridColumns();
        const auto first = merged.begin() + int(JournalColumnSlot::description);
        const auto last = merged.begin() + int(JournalColumnSlot::project);
        last->flex += first->flex + (first + 1)->flex;
        last->leastWidth += first->leastWidth + (first + 1)->leastWidth;
        merged.erase(first, last);
        return merged;
    }();
    return columns;
}

AcGridCell *journalGridCell(JournalColumnSlot slot, QWidget *child, std::function<QColor()> background)
{
    return new AcGridCell(journalGridColumns().at(std::size_t(slot)), slot == JournalColumnSlot::remove, child,
                          std::move(background));
}

JournalGridRow::JournalGridRow(std::vector<QWidget *> cells, std::function<QColor()> background, QWidget *parent)
    : AcGridRow(journalGridColumns(), std::move(cells), std::move(background), parent)
{
}

// Leaves the row without cells, so that a derived class can make its widgets first; it must then
// call setCells() itself.
JournalGridRow::JournalGridRow(std::function<QColor()> background, QWidget *parent) : AcGridRow(std::move(background), parent)
{
}

void JournalGridRow::setCells(const std::vector<AcGridCell *> &cells)
{
    AcGridRow::setCells(journalGridColumns(), cells);
}

} // namespace oz::accounting
