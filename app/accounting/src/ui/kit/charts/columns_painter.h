#pragma once
// Paints the income and expense columns of each month over their scale: a value made anew for
// each state of the chart, which tells from the previous one whether the canvas must be redrawn.
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/financial_statements.h"
#include "accounting/src/ui/kit/charts/chart_list.h"

#include <QSizeF>

#include <optional>

class QPainter;

namespace oz::accounting::charts {

struct ColumnsPainter {
    ChartList<MonthlyTotals> months;
    Money money;
    std::optional<int> hovered;
    QString fontFamily;

    void paint(QPainter &painter, QSizeF size) const;
    [[nodiscard]] bool needsRepaint(const ColumnsPainter &previous) const;
};

} // namespace oz::accounting::charts
