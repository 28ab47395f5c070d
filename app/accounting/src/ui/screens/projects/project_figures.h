#pragma once
// What the project pages work out from the server's figures, and nothing more: a project's
// revenue, cost (cost of sales and overheads), profit, margin and use of its cost budget; the
// totals of the projects a list shows with their key figures; a project page's key figures and
// the rows that set each actual against its budget; the status badge; and the next automatic
// code. A project the figures leave out counts as all zeros without a margin.
//
//   const ProjectFigures figures = projectFiguresOf(financials, project.id);
//   strip->setItems(projectPageKpis(project, figures, money));
#include "accounting/src/data/schema/project.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct ProjectFigures {
    qint64 revenue = 0;
    qint64 cost = 0;
    // Profit as a share of revenue, in percent; none without figures or without revenue.
    std::optional<double> margin;

    [[nodiscard]] qint64 profit() const { return revenue - cost; }
};

[[nodiscard]] ProjectFigures projectFiguresOf(const KeyedValues<ProjectFinancials> &financials, const QString &projectId);
// Cost as a fraction of the cost budget; none without a cost budget.
[[nodiscard]] std::optional<double> projectCostUse(const Project &project, const ProjectFigures &figures);
[[nodiscard]] bool isOverCostBudget(const Project &project, const ProjectFigures &figures);

[[nodiscard]] AcBadgeLook projectStatusBadge(ProjectStatus status);
// "PRJ-" and one more than `existing`, at least three digits: PRJ-001, PRJ-010, PRJ-1000.
[[nodiscard]] QString nextProjectCode(std::size_t existing);

// The projects of `status` in the given order; all of them for none.
[[nodiscard]] std::vector<Project> projectsWithStatus(const std::vector<Project> &projects, std::optional<ProjectStatus> status);

// The four figures over the projects a list shows: revenue, costs, profit and how many are
// over their cost budget.
[[nodiscard]] std::vector<AcKpi> projectListKpis(const std::vector<Project> &shown, const KeyedValues<ProjectFinancials> &financials,
                                                 const Money &money);
// Revenue, costs, profit and margin of one project against its budgets.
[[nodiscard]] std::vector<AcKpi> projectPageKpis(const Project &project, const ProjectFigures &figures, const Money &money);

enum class ProjectBudgetKind { revenue, cost };

// One actual against its budget on a project's page.
struct ProjectBudgetLine {
    QString label;
    qint64 actual = 0;
    qint64 budget = 0;
    ProjectBudgetKind kind{};

    // Budget less actual for costs, actual less budget for revenue: favourable when positive.
    [[nodiscard]] qint64 variance() const;
    // "85% used", or "No budget".
    [[nodiscard]] QString usedText() const;
    [[nodiscard]] double fraction() const;
    // The bar's own colour for costs (none: AcProgress's rule); blue for revenue short of its
    // budget, green once it reaches it.
    [[nodiscard]] std::optional<QColor> barColor() const;
    // Red below zero, green from zero up, the text colour (none) without a budget.
    [[nodiscard]] std::optional<QColor> varianceColor() const;
};

// A percentage with `decimals` decimals: "12", "-10.0".
[[nodiscard]] QString projectPercent(double value, int decimals);

} // namespace oz::accounting
