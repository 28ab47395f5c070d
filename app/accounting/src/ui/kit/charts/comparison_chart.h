#pragma once
// The reports' comparison of sales, cost of sales, other expenses and net by period, growing
// into place over 750 ms when first shown. A click on a column reports that column; the owner
// builds its page again with that column selected.
#include "accounting/src/ui/kit/charts/comparison_painter.h"
#include "accounting/src/ui/kit/charts/hover_chart.h"

#include <functional>

namespace oz::accounting {

class ChartGrowth;

class ComparisonChart final : public HoverChart
{
    Q_OBJECT

public:
    ComparisonChart(std::vector<ComparisonPoint> points, Money money, int selected,
                    std::function<void(int)> onSelect, QWidget *parent = nullptr);


protected:
    [[nodiscard]] int itemCount() const override { return int(m_points->size()); }
    [[nodiscard]] std::optional<int> indexAt(qreal x) const override;
    [[nodiscard]] TooltipPlace tooltipPlace(int index) const override;
    [[nodiscard]] ChartTooltipContent tooltipFor(int index) const override;
    void rebuild() override;
    void paintChart(QPainter &painter) const override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] qreal columnWidth() const;

    charts::ChartList<ComparisonPoint> m_points;
    Money m_money;
    int m_selected;
    std::function<void(int)> m_onSelect;
    ChartGrowth *m_growth;
    std::optional<charts::ComparisonPainter> m_painter;
};

} // namespace oz::accounting
