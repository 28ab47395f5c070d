/*
 * Turns rows of budget against actual into the cells and key figures that show them. Each set of
 * rows is first split into income and everything else, and both the key figures and the footer
 * subtract the second sum from the first to get a profit, so the two agree when given the same
 * rows. Amounts stay whole numbers in sums and differences; doubles come in for the percentages
 * and shares. Nothing is kept between calls.
 */
#include "accounting/src/ui/screens/budgets/budget_figures.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_progress.h"

#include <algorithm>

namespace oz::accounting {
namespace {

// An account of another type than income counts as "other", whatever that type is. The callers
// subtract these sums from income, so an account type added later lowers the profit unless it is
// handled here.
struct BudgetSums {
    qint64 incomeBudget = 0;
    qint64 incomeActual = 0;
    qint64 otherBudget = 0;
    qint64 otherActual = 0;
};

BudgetSums budgetSums(const std::vector<BudgetVsActualRow> &rows)
{
    BudgetSums sums;
    for (const BudgetVsActualRow &row : rows) {
        const bool income = row.account.type == AccountType::income;
        (income ? sums.incomeBudget : sums.otherBudget) += row.budget;
        (income ? sums.incomeActual : sums.otherActual) += row.actual;
    }
    return sums;
}

// "85% of AED 10K", or "Not budgeted" without a budget.
QString budgetShareNote(qint64 actual, qint64 budget, const Money &money)
{
    // Keeps the division below away from zero. An actual of 850 against a budget of 1000 gives
    // 0.85, shown as "85% of" and the compact budget.
    if (budget == 0)
        return QStringLiteral("Not budgeted");
    return QString::number(double(actual) / double(budget) * 100.0, 'f', 0) + QStringLiteral("% of ") + money.compact(budget);
}

} // namespace

std::vector<AcKpi> budgetKpis(const std::vector<BudgetVsActualRow> &rows, const QString &budgetName, const Money &money)
{
    const BudgetSums sums = budgetSums(rows);
    const qint64 profit = sums.incomeActual - sums.otherActual;
    // A negative budget counts as budgeted too; a row with 0 does not, even when it has actual
    // amounts.
    const auto budgeted = std::count_if(rows.begin(), rows.end(), [](const BudgetVsActualRow &row) { return row.budget != 0; });
    // Expenses turn negative when they exceed a budget above 0: 1200 against 1000 does, while 1200
    // against 0 stays neutral because there is nothing to exceed. A profit of exactly 0 keeps the
    // positive tone.
    return {
        {.label = QStringLiteral("Revenue to date"),
         .value = money.compact(sums.incomeActual),
         .note = budgetShareNote(sums.incomeActual, sums.incomeBudget, money)},
        {.label = QStringLiteral("Expenses to date"),
         .value = money.compact(sums.otherActual),
         .note = budgetShareNote(sums.otherActual, sums.otherBudget, money),
         .tone = sums.otherBudget > 0 && sums.otherActual > sums.otherBudget ? AcTone::negative : AcTone::neutral},
        {.label = QStringLiteral("Profit to date"),
         .value = money.compact(profit),
         .note = QStringLiteral("Full-year budget ") + money.compact(sums.incomeBudget - sums.otherBudget),
         .tone = profit < 0 ? AcTone::negative : AcTone::positive},
        {.label = QStringLiteral("Accounts budgeted"), .value = QString::number(budgeted), .note = budgetName},
    };
}

AcCell budgetVarianceCell(const BudgetVsActualRow &row)
{
    const std::optional<double> percent = row.variancePercent();
    if (!percent)
        return AcCell::text(QStringLiteral("–")).inTone(AcTone::positive);
    // A negative number brings its own minus sign, so a plus is added just above 0: 12.4 reads
    // "+12%" and 0 reads "0%".
    const QString text = (*percent > 0 ? QStringLiteral("+") : QString()) + QString::number(*percent, 'f', 0) + QLatin1Char('%');
    return AcCell::text(text).inTone(*percent >= 0 ? AcTone::positive : AcTone::negative);
}

AcCell budgetUsedCell(const BudgetVsActualRow &row)
{
    if (row.budget == 0)
        return AcCell{.kind = AcCellKind::text}; // blank, not the dash of a missing figure
    // Income passes a fixed colour because reaching its target is good; other accounts pass none
    // and take the colour that acProgressFill picks for the share.
    const std::optional<QColor> income = row.account.type == AccountType::income ? std::optional<QColor>(AcColors::green()) : std::nullopt;
    const AcProgressFill fill = acProgressFill(double(row.actual) / double(row.budget), income);
    return AcCell::shareBar(fill.share, fill.color, QString(), 0);
}

AcTableFooter budgetFooter(const std::vector<BudgetVsActualRow> &rows, const Money &money)
{
    const BudgetSums sums = budgetSums(rows);
    // The last amount is actual less budgeted profit: a budget of 200 and an actual of 250 show
    // 50. The two trailing columns get no footer cell.
    const qint64 budget = sums.incomeBudget - sums.otherBudget;
    const qint64 actual = sums.incomeActual - sums.otherActual;
    return {{AcCell::text(QStringLiteral("Net profit")), AcCell::amount(money, budget), AcCell::amount(money, actual),
             AcCell::amount(money, actual - budget), std::nullopt, std::nullopt}};
}

} // namespace oz::accounting
