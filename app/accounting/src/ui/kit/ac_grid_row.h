#pragma once
// The rows of a line grid (the journal lines, a document's lines): a row lays its cells out by
// the grid's columns (fixed widths as they are, the rest shared by flex alone, whatever the
// cells would like), so the header row, every line and a totals row line up; each cell is at
// least 34 high with a rule on its right but the last, and the row has a rule under it. A
// hidden cell takes no room, so a column that comes and goes is a cell shown or hidden.
//
//   auto *header = new AcGridRow(columns, headerCells);   // one view per column, in column order
#include "accounting/src/ui/kit/ac_page_layout.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLayout;
class QLineEdit;

namespace oz::accounting {

class AcInputBox;

inline constexpr int kAcGridCellHeight = 34;

// One cell: the child at the left, or as its column aligns it, vertically centred, on
// `background` when given. A child that expands fills the cell.
class AcGridCell final : public QWidget
{
public:
    AcGridCell(const AcGridColumn &column, bool last, QWidget *child, std::function<QColor()> background = {},
               QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_last;
    std::function<QColor()> m_background;
};

// A borderless editor for a cell, in the amount text style, and the cell's box around it that
// paints `hint` and fills the cell's width.
[[nodiscard]] QLineEdit *acGridEditor(Qt::Alignment alignment);
[[nodiscard]] AcInputBox *acGridInputBox(QLineEdit *editor, const QString &hint, Qt::Alignment alignment);

class AcGridRow : public QWidget
{
public:
    // One view per column (a null one leaves its cell empty); `background` tints the whole row.
    AcGridRow(const std::vector<AcGridColumn> &columns, std::vector<QWidget *> cells, std::function<QColor()> background = {},
              QWidget *parent = nullptr);
    // Cells made by the caller (a shaded cell, say), one per column.
    AcGridRow(const std::vector<AcGridColumn> &columns, const std::vector<AcGridCell *> &cells, std::function<QColor()> background = {},
              QWidget *parent = nullptr);

protected:
    // For rows that make their cells themselves: lays out `cells`, one per column of `columns`.
    explicit AcGridRow(std::function<QColor()> background, QWidget *parent = nullptr);
    void setCells(const std::vector<AcGridColumn> &columns, const std::vector<AcGridCell *> &cells);
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QColor()> m_background;
};

// The header row of a line grid: each column's title in capitals, aligned as its column, on the
// grid's grey; the labels in column order, for a title that changes (the tax name).
struct AcGridHeading {
    AcGridRow *row = nullptr;
    std::vector<QLabel *> labels;
};
[[nodiscard]] AcGridHeading acGridHeading(const std::vector<AcGridColumn> &columns, const QString &objectName);

// Gives each flex column the least width its title in the heading and its cells in `rows` (one
// view a column, in column order) need: an expanding view its least size, any other its whole
// size. The titles are measured in `titleFont` (the heading's, acGridHeading's when none). Call
// it before the heading and the rows are made of `columns`.
void acFitGridColumns(std::vector<AcGridColumn> &columns, const std::vector<std::vector<QWidget *>> &rows = {},
                      const std::optional<QFont> &titleFont = std::nullopt);

// Takes `row` out of its layout: the focus leaves it, it hides, and it is deleted once the press
// that asked for this (still running in the row's button) has ended.
void acReleaseGridRow(QWidget *row, QLayout *layout);

// Removes `row` from an editor's rows and releases it, unless it is not there or is the last one;
// true when it went.
template<class Row>
bool acRemoveGridRow(std::vector<Row *> &rows, Row *row, QLayout *layout)
{
    const auto found = std::find(rows.begin(), rows.end(), row);
    if (found == rows.end() || rows.size() <= 1)
        return false;
    rows.erase(found);
    acReleaseGridRow(row, layout);
    return true;
}

} // namespace oz::accounting
