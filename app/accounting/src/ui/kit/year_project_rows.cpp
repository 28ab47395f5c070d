/*
 * Turns a period's project figures into sorted rows with their shares, and words their count.
 */
#include "accounting/src/ui/kit/year_project_rows.h"

#include <algorithm>

namespace oz::accounting {

std::vector<YearProjectRow> yearProjectRows(const KeyedValues<ProjectFinancials> &projects)
{
    std::vector<YearProjectRow> rows;
    qint64 totalRevenue = 0;
    for (const auto &[id, figures] : projects) {
        // Each figure is tested, not the profit: sales of 500 against costs of 500 still make a
        // row.
        if (figures.revenue == 0 && figures.costOfSales == 0 && figures.expenses == 0)
            continue;
        rows.push_back({.projectId = id, .figures = figures});
        totalRevenue += figures.revenue;
    }
    // Stable: projects of equal sales keep the server's order.
    std::ranges::stable_sort(rows, std::ranges::greater{}, [](const YearProjectRow &row) { return row.figures.revenue; });
    // A total of zero or less leaves each share at 0. The clamp matters when a revenue is
    // negative: 120 and -20 total 100, and 1.2 becomes 1.
    if (totalRevenue > 0)
        for (YearProjectRow &row : rows)
            row.share = std::clamp(double(row.figures.revenue) / double(totalRevenue), 0.0, 1.0);
    return rows;
}

QString yearProjectsCountText(std::size_t count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" project") : QStringLiteral(" projects")) + QStringLiteral(" with entries");
}

} // namespace oz::accounting
