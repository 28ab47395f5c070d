#pragma once
// The monthly income and expense columns of the dashboard and the reports, with the hovered
// month's totals and net in a tooltip. Takes the width and height its parent gives it.
//
//   auto *chart = new IncomeExpenseChart(trend, money);
//   chart->setFixedHeight(220);
#include "accounting/src/ui/kit/charts/columns_painter.h"
#include "accounting/src/ui/kit/charts/hover_chart.h"

namespace oz::accounting {

class IncomeExpenseChart final : public HoverChart
{
    Q_OBJECT

public:
    IncomeExpenseChart(std::vector<MonthlyTotals> months, Money money, QWidget *parent = nullptr);

    void setMonths(std::vector<MonthlyTotals> months);
    void setMoney(Money money);

protected:
    [[nodiscard]] int itemCount() const override { return int(m_months->size()); }
    [[nodiscard]] std::optional<int> indexAt(qreal x) const override;
    [[nodiscard]] TooltipPlace tooltipPlace(int index) const override;
    [[nodiscard]] ChartTooltipContent tooltipFor(int index) const override;
    void rebuild() override;
    void paintChart(QPainter &painter) const override;

private:
    [[nodiscard]] qreal columnWidth() const;

    charts::ChartList<MonthlyTotals> m_months;
    Money m_money;
    std::optional<charts::ColumnsPainter> m_painter;
};

} // namespace oz::accounting
