#pragma once
// The projects of one period as the comparison reports list them: those with any sales or costs
// in it, largest sales first, each with its share of the listed projects' sales.
#include "accounting/src/domain/ledger_reports.h"

#include <QString>

#include <vector>

namespace oz::accounting {

struct YearProjectRow {
    QString projectId;
    ProjectFinancials figures;
    // Of the listed projects' sales, 0 to 1; 0 when they sold nothing.
    qreal share = 0;

    friend bool operator==(const YearProjectRow &, const YearProjectRow &) = default;
};

[[nodiscard]] std::vector<YearProjectRow> yearProjectRows(const KeyedValues<ProjectFinancials> &projects);

// "1 project with entries", "3 projects with entries".
[[nodiscard]] QString yearProjectsCountText(std::size_t count);

} // namespace oz::accounting
