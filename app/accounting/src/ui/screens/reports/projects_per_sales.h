#pragma once
// The expense report's panel "By project": each project with entries in the period, what it
// spent per the report's amount of sales, largest first, and how far that is from the average
// of the whole report. A row opens its project.
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/ledger_reports.h"
#include "accounting/src/ui/kit/ac_cell.h"
#include "accounting/src/ui/screens/reports/expense_per_sales.h"

#include <toolkit/state/async_value.h>

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace oz::accounting {

struct ProjectPerSales {
    ProjectFinancials figures;
    // Its costs per `per` of its own sales; none without sales.
    std::optional<qint64> perSales;

    [[nodiscard]] qint64 spent() const { return figures.costOfSales + figures.expenses; }
    friend bool operator==(const ProjectPerSales &, const ProjectPerSales &) = default;
};

// The projects with any figure, the highest spender first and those without sales last.
[[nodiscard]] std::vector<ProjectPerSales> projectsPerSales(const KeyedValues<ProjectFinancials> &projects, qint64 per);
// "1 of 3 projects spent more than the average AED 600.00 per AED 1,000", or, without rows,
// "Projects with entries in the period".
[[nodiscard]] QString projectsPerSalesSubtitle(const std::vector<ProjectPerSales> &rows, qint64 average, const ExpenseScale &scale,
                                               const Money &money);
// "Average", "+12.00" in red or "−12.00" in green; "–" without sales.
[[nodiscard]] AcCell projectVersusAverage(const ProjectPerSales &row, qint64 average, const Money &money);

class ProjectsPerSalesPanel final : public QWidget
{
    Q_OBJECT

public:
    ProjectsPerSalesPanel(const tk::AsyncValue<KeyedValues<ProjectFinancials>> &projects, qint64 average, ExpenseScale scale,
                          const Money &money, QWidget *parent = nullptr);
};

} // namespace oz::accounting
