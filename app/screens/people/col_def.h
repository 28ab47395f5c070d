#pragma once
// The responsive columns of the people tables (employees, the attendance desk): each table
// declares its optional columns in the order it shows them, with a width and a priority, and
// keeps for its flexible first column (the person) a reserve of its own. As the table narrows,
// the columns of the lowest priority go first; a priority of 9 or more never goes.
#include <QString>

#include <optional>
#include <vector>

namespace oz::people {

struct ColDef {
    QString id;     // the row builder picks the cell by it
    QString header; // upper case; empty for the column of row actions
    qreal width = 0;
    int priority = 0; // distinct within one table
    std::optional<QString> sortKey;

    friend bool operator==(const ColDef &, const ColDef &) = default;
};

// Columns of this priority and above stay however narrow the table.
inline constexpr int kAlwaysShownPriority = 9;

// The columns of `columns` that a table `width` wide shows beside the room `reserve` kept for
// its first column, in their declared order. An unbounded width (infinity) keeps them all.
[[nodiscard]] std::vector<ColDef> colsForWidth(qreal width, const std::vector<ColDef> &columns, qreal reserve);

} // namespace oz::people
