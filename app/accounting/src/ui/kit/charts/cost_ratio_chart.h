#pragma once
// The reports' cost of sales and other expenses per a fixed amount of sales, period by period,
// against the break-even line and the average, growing into place over 750 ms when first shown.
#include "accounting/src/ui/kit/charts/hover_chart.h"
#include "accounting/src/ui/kit/charts/ratio_painter.h"

namespace oz::accounting {

class ChartGrowth;

class CostRatioChart final : public HoverChart
{
    Q_OBJECT

public:
    CostRatioChart(std::vector<RatioPoint> points, qint64 per, qint64 average, Money money, QWidget *parent = nullptr);

protected:
    [[nodiscard]] int itemCount() const override { return int(m_points->size()); }
    [[nodiscard]] std::optional<int> indexAt(qreal x) const override;
    [[nodiscard]] TooltipPlace tooltipPlace(int index) const override;
    [[nodiscard]] ChartTooltipContent tooltipFor(int index) const override;
    void rebuild() override;
    void paintChart(QPainter &painter) const override;

private:
    [[nodiscard]] qreal columnWidth() const;

    charts::ChartList<RatioPoint> m_points;
    qint64 m_per;
    qint64 m_average;
    Money m_money;
    ChartGrowth *m_growth;
    std::optional<charts::RatioPainter> m_painter;
};

} // namespace oz::accounting
