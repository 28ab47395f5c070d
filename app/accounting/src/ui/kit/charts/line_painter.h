#pragma once
// Paints the weekly cash forecast as a line of projected closing balances over their scale, with
// the area down to zero, the hovered week's guide and the last week's dot.
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/financial_statements.h"
#include "accounting/src/ui/kit/charts/chart_list.h"

#include <QSizeF>

#include <optional>

class QPainter;

namespace oz::accounting::charts {

struct LinePainter {
    ChartList<CashForecastWeek> weeks;
    Money money;
    std::optional<int> hovered;
    QString fontFamily;

    void paint(QPainter &painter, QSizeF size) const;
    [[nodiscard]] bool needsRepaint(const LinePainter &previous) const;
};

} // namespace oz::accounting::charts
