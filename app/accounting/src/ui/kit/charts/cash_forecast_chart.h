#pragma once
// The weekly cash forecast of the dashboard: the projected closing balance week by week, the
// nearest week to the pointer always hovered, with what is due in and out in a tooltip.
#include "accounting/src/ui/kit/charts/hover_chart.h"
#include "accounting/src/ui/kit/charts/line_painter.h"

namespace oz::accounting {

class CashForecastChart final : public HoverChart
{
    Q_OBJECT

public:
    CashForecastChart(std::vector<CashForecastWeek> weeks, Money money, QWidget *parent = nullptr);

    void setWeeks(std::vector<CashForecastWeek> weeks);
    void setMoney(Money money);

protected:
    [[nodiscard]] int itemCount() const override { return int(m_weeks->size()); }
    [[nodiscard]] std::optional<int> indexAt(qreal x) const override;
    [[nodiscard]] TooltipPlace tooltipPlace(int index) const override;
    [[nodiscard]] ChartTooltipContent tooltipFor(int index) const override;
    void rebuild() override;
    void paintChart(QPainter &painter) const override;

private:
    [[nodiscard]] qreal pointStep() const;

    charts::ChartList<CashForecastWeek> m_weeks;
    Money m_money;
    std::optional<charts::LinePainter> m_painter;
};

} // namespace oz::accounting
