#pragma once
// What a journal report table shows, read as its user sees it: the texts its header and its rows
// painted (as the painted-text probe hears them), each put in the column it was drawn in.
#include "accounting/src/ui/screens/journals_screen/journal_report_plan.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_table.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QImage>
#include <QListView>

#include <map>
#include <set>
#include <utility>

namespace oz::accounting {

struct PaintedJournalTable {
    std::map<int, QString> header;
    // Row and column to the text shown there, a line break between two lines; a row's label is in
    // the column it starts in.
    std::map<std::pair<int, int>, QString> cells;
    // The rows that painted anything.
    std::set<int> rows;

    // Empty for a cell that shows nothing.
    [[nodiscard]] QString cell(int row, int column) const
    {
        const auto found = cells.find({row, column});
        return found == cells.end() ? QString() : found->second;
    }
    [[nodiscard]] QString headerText(int column) const
    {
        const auto found = header.find(column);
        return found == header.end() ? QString() : found->second;
    }
};

// The column whose span holds `left` on a surface `width` wide.
inline int journalColumnAt(const std::vector<JournalColumn> &columns, qreal width, qreal left)
{
    const std::vector<AcColumnSpan> spans = journalColumnSpans(columns, width);
    int column = 0;
    for (int index = 0; index < int(spans.size()); ++index)
        if (spans[std::size_t(index)].left <= left + 0.5)
            column = index;
    return column;
}

inline PaintedJournalTable paintedTable(const JournalReportTable &table, const std::vector<JournalColumn> &columns)
{
    PaintedJournalTable painted;
    const QWidget *viewport = table.body()->viewport();
    const QWidget *header = table.header();
    tk::PaintedTextProbe::listen([&](const tk::PaintedTextProbe::Drawn &text) {
        if (text.surface == header) {
            painted.header[journalColumnAt(columns, header->width(), text.room.left())] = text.shown;
        } else if (text.surface == viewport) {
            const QModelIndex index = table.body()->indexAt(QPoint(1, int(text.room.center().y())));
            if (!index.isValid())
                return;
            painted.rows.insert(index.row());
            painted.cells[{index.row(), journalColumnAt(columns, viewport->width(), text.room.left())}] = text.shown;
        }
    });
    static_cast<void>(table.header()->grab());
    static_cast<void>(table.body()->viewport()->grab());
    tk::PaintedTextProbe::listen({});
    return painted;
}

// The colour `row` is painted on, at its left edge before any text.
inline QColor paintedRowColour(const JournalReportTable &table, int row)
{
    const QImage picture = table.body()->viewport()->grab().toImage();
    return picture.pixelColor(QPoint(4, table.rowRect(row).center().y()) * picture.devicePixelRatio());
}

} // namespace oz::accounting
