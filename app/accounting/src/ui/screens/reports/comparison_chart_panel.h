#pragma once
// The chart panel of the comparison reports: the legend of sales, cost of sales, other expenses
// and net over a column per period; a click on a column picks that period.
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/charts/comparison_point.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace oz::accounting {

struct ComparisonChartParts {
    QString title;
    QString subtitle;
    std::vector<ComparisonPoint> points;
    int selected = -1;
    std::function<void(int)> select;
};

[[nodiscard]] QWidget *comparisonChartPanel(ComparisonChartParts parts, const Money &money);

} // namespace oz::accounting
