#pragma once
// The reports' comparison of sales, cost of sales, other expenses and net by period, growing
// into place over 750 ms whenever its figures change. A click on a column reports that column;
// the owner shows it selected by passing it back with setSelected.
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

    void setPoints(std::vector<ComparisonPoint> points);
    void setSelected(int selected);
    void setMoney(Money money);

    [[nodiscard]] qreal progress() const;
    [[nodiscard]] const ChartGrowth &growth() const { return *m_growth; }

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

// What restarts the comparison chart's growth: each point's label and figures, in order.
[[nodiscard]] std::size_t comparisonSignature(const std::vector<ComparisonPoint> &points);

} // namespace oz::accounting
