/*
 * Turns monthly totals into a ColumnsPainter and answers the base class's questions about
 * hovering. A setter replaces one input and calls refresh, which makes a new painter through
 * rebuild and then lays the tooltip out again. Hit testing and tooltip placing use the same left
 * margin and column width, so they have to change together.
 */
#include "accounting/src/ui/kit/charts/income_expense_chart.h"

#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/chart_text.h"
#include "accounting/src/ui/kit/charts/column_index.h"

namespace oz::accounting {

namespace {
constexpr qreal kIncomeExpenseLeft = 52;
}

IncomeExpenseChart::IncomeExpenseChart(std::vector<MonthlyTotals> months, Money money, QWidget *parent)
    : HoverChart(parent), m_months(charts::keptOrNew({}, std::move(months))), m_money(std::move(money))
{
    setObjectName(QStringLiteral("incomeExpenseChart"));
    // Called here and not in the base constructor because rebuild is virtual. It also fills
    // m_painter, which paintChart dereferences without a check.
    refresh();
}

void IncomeExpenseChart::setMonths(std::vector<MonthlyTotals> months)
{
    m_months = charts::keptOrNew(m_months, std::move(months));
    refresh();
}

void IncomeExpenseChart::setMoney(Money money)
{
    m_money = std::move(money);
    refresh();
}

qreal IncomeExpenseChart::columnWidth() const { return charts::columnWidth(width() - kIncomeExpenseLeft, itemCount()); }

std::optional<int> IncomeExpenseChart::indexAt(qreal x) const
{
    return charts::columnAt(x - kIncomeExpenseLeft, columnWidth(), itemCount());
}

HoverChart::TooltipPlace IncomeExpenseChart::tooltipPlace(int index) const
{
    // The anchor lies 85, half the 170 reserved, left of the column's middle. With columns 40
    // wide, index 2 gives 52 + 100 - 85 = 67.
    return {kIncomeExpenseLeft + (index + 0.5) * columnWidth() - 85, 170, 8};
}

ChartTooltipContent IncomeExpenseChart::tooltipFor(int index) const
{
    const MonthlyTotals &month = m_months->at(std::size_t(index));
    return {charts::longMonthName(month.month.month()) + QLatin1Char(' ') + QString::number(month.month.year()),
            {tooltipRow(chartIncome(), QStringLiteral("Income"), m_money.format(month.income)),
             tooltipRow(chartExpense(), QStringLiteral("Expenses"), m_money.format(month.expenses)),
             tooltipRow(std::nullopt, QStringLiteral("Net"), m_money.format(month.income - month.expenses))}};
}

void IncomeExpenseChart::rebuild() { adopt(m_painter, {m_months, m_money, hovered(), fontFamily()}); }

void IncomeExpenseChart::paintChart(QPainter &painter) const { m_painter->paint(painter, size()); }

} // namespace oz::accounting
