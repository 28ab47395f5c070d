#pragma once
// One period of the comparison chart: its short column label, the heading of its tooltip and its
// sales and costs in minor units.
#include <QString>
#include <QtGlobal>

namespace oz::accounting {

struct ComparisonPoint {
    QString label;
    QString title;
    qint64 sales = 0;
    qint64 costOfSales = 0;
    qint64 otherExpenses = 0;

    [[nodiscard]] qint64 net() const { return sales - costOfSales - otherExpenses; }

    friend bool operator==(const ComparisonPoint &, const ComparisonPoint &) = default;
};

} // namespace oz::accounting
