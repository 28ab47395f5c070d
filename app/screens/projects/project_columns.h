#pragma once
// The columns of the projects table after "PROJECT", which takes the width that remains: each
// with its width and its drop rank. As the table narrows, the columns of the lowest ranks drop
// out first; ranks above 8 never drop.
#include <QString>

#include <vector>

namespace oz {

enum class ProjectColumnKey { priority, progress, due, status, actions };

struct ColDef {
    ProjectColumnKey key;
    QString label; // the header's text; the actions column has none
    int width = 0;
    int dropRank = 0;
    friend bool operator==(const ColDef &, const ColDef &) = default;
};

// What the project column keeps for itself before a column may stay.
inline constexpr int kProjectColumnReserve = 292;

// The five columns in the order they are shown.
[[nodiscard]] const std::vector<ColDef> &projectColumns();
// The columns kept in a table `width` points wide, in the order they are shown.
[[nodiscard]] std::vector<ColDef> colsForWidth(int width);

} // namespace oz
