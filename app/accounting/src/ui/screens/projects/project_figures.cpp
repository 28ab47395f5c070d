/*
 * Computes the numbers, texts and colours that the project pages show, as functions without state
 * of their own. projectFiguresOf() first reduces a project's server entry to revenue, cost and
 * margin, and the budget checks and key figures build on that result. Amounts stay integers in
 * minor units and become floating point only for ratios. Divisions by a budget or by revenue are
 * guarded against zero, with a text or no value taking the ratio's place.
 */
#include "accounting/src/ui/screens/projects/project_figures.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <array>

namespace oz::accounting {

// Searches the entries in order, and the first one with the id counts. The margin is taken from
// the entry, not worked out from the two sums.
ProjectFigures projectFiguresOf(const KeyedValues<ProjectFinancials> &financials, const QString &projectId)
{
    for (const auto &[id, entry] : financials)
        if (id == projectId)
            return {.revenue = entry.revenue, .cost = entry.costOfSales + entry.expenses, .margin = entry.margin()};
    return {};
}

// A cost of 850 against a budget of 1000 gives 0.85; the result is not capped, so 1200 gives 1.2.
std::optional<double> projectCostUse(const Project &project, const ProjectFigures &figures)
{
    if (project.budgetCostMinor == 0)
        return std::nullopt;
    return double(figures.cost) / double(project.budgetCostMinor);
}

// Spending exactly the budget is not over it, and a budget of 0 is never exceeded, whatever the
// cost.
bool isOverCostBudget(const Project &project, const ProjectFigures &figures)
{
    return project.budgetCostMinor > 0 && figures.cost > project.budgetCostMinor;
}

AcBadgeLook projectStatusBadge(ProjectStatus status)
{
    // Indexed by the numeric value of the status, so the order must match ProjectStatus. A status
    // beyond the fourth makes at() throw until a tone is added.
    constexpr std::array<AcTone, 4> kTones{AcTone::positive, AcTone::warning, AcTone::info, AcTone::neutral};
    return {QString(label(status)), kTones.at(std::size_t(status))};
}

QString nextProjectCode(std::size_t existing)
{
    return QStringLiteral("PRJ-") + QStringLiteral("%1").arg(qulonglong(existing + 1), 3, 10, QLatin1Char('0'));
}

std::vector<Project> projectsWithStatus(const std::vector<Project> &projects, std::optional<ProjectStatus> status)
{
    std::vector<Project> shown;
    for (const Project &project : projects)
        if (!status || project.status == *status)
            shown.push_back(project);
    return shown;
}

// Fixed notation, so large values never turn into exponents. The percent sign is left to the
// caller.
QString projectPercent(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Ratios come from the totals, not from averaging the projects. Revenues of 1000 and 3000 with
// costs of 500 and 2700 leave a profit of 800 and a margin of 20.0%, although the projects' own
// margins are 50% and 10%.
std::vector<AcKpi> projectListKpis(const std::vector<Project> &shown, const KeyedValues<ProjectFinancials> &financials, const Money &money)
{
    qint64 revenue = 0;
    qint64 cost = 0;
    qint64 budgeted = 0;
    int over = 0;
    for (const Project &project : shown) {
        const ProjectFigures figures = projectFiguresOf(financials, project.id);
        revenue += figures.revenue;
        cost += figures.cost;
        budgeted += project.budgetRevenueMinor;
        over += isOverCostBudget(project, figures) ? 1 : 0;
    }
    const qint64 profit = revenue - cost;
    // Without any budgeted revenue the first note gives the number of projects instead of a share,
    // and without revenue the margin note is dropped.
    return {
        {.label = QStringLiteral("Revenue"),
         .value = money.compact(revenue),
         .note = budgeted != 0 ? projectPercent(double(revenue) / double(budgeted) * 100, 0) + QStringLiteral("% of budgeted revenue")
                               : QString::number(shown.size()) + QStringLiteral(" projects")},
        {.label = QStringLiteral("Costs"), .value = money.compact(cost), .note = QStringLiteral("Cost of sales and overheads")},
        {.label = QStringLiteral("Profit"),
         .value = money.compact(profit),
         .note = revenue != 0 ? std::optional(QStringLiteral("Margin ") + projectPercent(double(profit) / double(revenue) * 100, 1)
                                              + QLatin1Char('%'))
                              : std::nullopt,
         .tone = profit < 0 ? AcTone::negative : AcTone::positive},
        {.label = QStringLiteral("Over cost budget"),
         .value = QString::number(over),
         .note = over != 0 ? QStringLiteral("Projects exceeding budgeted cost") : QStringLiteral("All within budget"),
         .tone = over != 0 ? AcTone::negative : AcTone::positive},
    };
}

// Budgets of 2000 for revenue and 1500 for cost give the notes "Budgeted 500" for profit, shown as
// money, and "Budgeted 25.0%" for margin. Equal budgets, including two zeros, leave the profit
// note out.
std::vector<AcKpi> projectPageKpis(const Project &project, const ProjectFigures &figures, const Money &money)
{
    const qint64 budgetRevenue = project.budgetRevenueMinor;
    const qint64 budgetCost = project.budgetCostMinor;
    // Divides by the budget, so it may be called only after checking that the budget is not 0.
    const auto ofBudget = [](qint64 actual, qint64 budget) {
        return projectPercent(double(actual) / double(budget) * 100, 0) + QStringLiteral("% of budget");
    };
    return {
        {.label = QStringLiteral("Revenue"),
         .value = money.format(figures.revenue),
         .note = budgetRevenue != 0 ? ofBudget(figures.revenue, budgetRevenue) : QStringLiteral("No revenue budget")},
        {.label = QStringLiteral("Costs"),
         .value = money.format(figures.cost),
         .note = budgetCost != 0 ? ofBudget(figures.cost, budgetCost) : QStringLiteral("No cost budget"),
         .tone = budgetCost > 0 && figures.cost > budgetCost ? AcTone::negative : AcTone::neutral},
        {.label = QStringLiteral("Profit"),
         .value = money.format(figures.profit()),
         .note = budgetRevenue == budgetCost ? std::nullopt
                                             : std::optional(QStringLiteral("Budgeted ") + money.format(budgetRevenue - budgetCost)),
         .tone = figures.profit() < 0 ? AcTone::negative : AcTone::positive},
        {.label = QStringLiteral("Margin"),
         .value = figures.margin ? projectPercent(*figures.margin, 1) + QLatin1Char('%') : QStringLiteral("–"),
         .note = budgetRevenue != 0
                     ? std::optional(QStringLiteral("Budgeted ")
                                     + projectPercent(double(budgetRevenue - budgetCost) / double(budgetRevenue) * 100, 1) + QLatin1Char('%'))
                     : std::nullopt},
    };
}

// An actual of 80 against a budget of 100 gives 20 for a cost and -20 for revenue.
qint64 ProjectBudgetLine::variance() const
{
    return kind == ProjectBudgetKind::cost ? budget - actual : actual - budget;
}

QString ProjectBudgetLine::usedText() const
{
    return budget != 0 ? projectPercent(double(actual) / double(budget) * 100, 0) + QStringLiteral("% used") : QStringLiteral("No budget");
}

// Not capped at 1: 120 of 100 gives 1.2.
double ProjectBudgetLine::fraction() const
{
    return budget != 0 ? double(actual) / double(budget) : 0;
}

std::optional<QColor> ProjectBudgetLine::barColor() const
{
    if (kind == ProjectBudgetKind::cost)
        return std::nullopt;
    return actual < budget ? AcColors::blue() : AcColors::green();
}

std::optional<QColor> ProjectBudgetLine::varianceColor() const
{
    // Checked first, because without a budget the variance is merely the actual amount or its
    // negative and says nothing about success.
    if (budget == 0)
        return std::nullopt;
    return variance() < 0 ? AcColors::red700() : AcColors::green700();
}

} // namespace oz::accounting
