#pragma once
// Paints each period's sales beside its cost of sales and other expenses, and the net curve
// across the periods, growing out of the zero line as the chart's progress runs from 0 to 1.
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/charts/chart_list.h"
#include "accounting/src/ui/kit/charts/comparison_point.h"

#include <QSizeF>

#include <optional>

class QPainter;

namespace oz::accounting::charts {

struct ComparisonPainter {
    ChartList<ComparisonPoint> points;
    Money money;
    std::optional<int> hovered;
    int selected = 0;
    QString fontFamily;
    qreal progress = 1;

    void paint(QPainter &painter, QSizeF size) const;
    [[nodiscard]] bool needsRepaint(const ComparisonPainter &previous) const;
};

} // namespace oz::accounting::charts
