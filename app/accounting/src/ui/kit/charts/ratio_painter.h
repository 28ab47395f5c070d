#pragma once
// Paints each period's cost of sales and other expenses per a fixed amount of sales, against the
// break-even line at that amount and, once grown, the dashed average.
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/charts/chart_list.h"
#include "accounting/src/ui/kit/charts/ratio_point.h"

#include <QSizeF>

#include <optional>

class QPainter;

namespace oz::accounting::charts {

struct RatioPainter {
    ChartList<RatioPoint> points;
    qint64 per = 0;
    qint64 average = 0;
    Money money;
    std::optional<int> hovered;
    QString fontFamily;
    qreal progress = 1;

    void paint(QPainter &painter, QSizeF size) const;
    [[nodiscard]] bool needsRepaint(const RatioPainter &previous) const;
};

} // namespace oz::accounting::charts
