/*
 * Builds the monthly comparison page once its figures have been loaded. The entry function watches
 * the provider for the chosen year and figure kind, and monthlyBody then lays out the tiles, the
 * chart, the table and, for project figures, the project list. All of them work from one resolved
 * month index, and clicks in the chart and the table go through one shared select function. The
 * table is put together from rows that already hold their comparison values, because a column's
 * cell function sees a single row.
 */
#include "accounting/src/ui/screens/reports/monthly_report.h"

#include "accounting/src/domain/figure_change.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "components/fit_scroll.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/charts/chart_text.h"
#include "accounting/src/ui/kit/year_projects.h"
#include "accounting/src/ui/screens/reports/comparison_chart_panel.h"
#include "accounting/src/ui/screens/reports/comparison_figures.h"
#include "accounting/src/ui/screens/reports/monthly_figures.h"

#include <QVBoxLayout>

#include <functional>

namespace oz::accounting {
namespace {

constexpr int kMonthlyGap = 16;

// One row of the month table: a month with what its cells compare it to.
struct MonthlyRow {
    // Position in the comparison's months, handed to the select function on a tap, so the month
    // needn't be searched for.
    std::size_t index = 0;
    MonthTotals month;
    // Sales of the month before; empty when there are no figures for it, as can happen for the
    // first listed month.
    std::optional<qint64> salesBefore;
    bool selected = false;
    // Compares all members, including the selected flag, so a new pick alone makes the old and the
    // new version of a row unequal.
    friend bool operator==(const MonthlyRow &, const MonthlyRow &) = default;
};

// Goes through monthlyBefore, so "vs last month" in the table rests on the same predecessor as the
// tiles and the export.
std::vector<MonthlyRow> monthlyRows(const MonthlyComparison &comparison, std::size_t selected)
{
    std::vector<MonthlyRow> rows;
    rows.reserve(comparison.months.size());
    for (std::size_t index = 0; index < comparison.months.size(); ++index) {
        rows.push_back({.index = index,
                        .month = comparison.months[index],
                        .salesBefore = periodRevenue(monthlyBefore(comparison, index)),
                        .selected = index == selected});
    }
    return rows;
}

// The column order is a contract with monthlyFooter, which fills its cells by position. Money is
// captured by copy because the cell functions are stored in the columns and used after this call
// has ended.
std::vector<AcColumn<MonthlyRow>> monthlyColumns(const Money &money, bool projectFigures)
{
    const auto amount = [money](const QString &label, qint64 (*of)(const MonthTotals &)) {
        return AcColumn<MonthlyRow>{.label = label, .flex = 3, .numeric = true, .cell = [money, of](const MonthlyRow &row) {
                                        return AcCell::amount(money, of(row.month));
                                    }};
    };
    std::vector<AcColumn<MonthlyRow>> columns{
        {.label = QStringLiteral("Month"),
         .flex = 2,
         .cell =
             [](const MonthlyRow &row) {
                 const QString name = charts::shortMonthName(row.month.span.start().month());
                 const AcCell label = AcCell::text(row.month.partial ? name + QStringLiteral(" (to date)") : name).bolder();
                 // The pick is shown by tone alone, on the month's name; the other cells of the
                 // row look the same whether it is picked or not.
                 return row.selected ? label.inTone(AcTone::info) : label;
             }},
        amount(QStringLiteral("Sales"), [](const MonthTotals &month) { return month.revenue; }),
        {.label = QStringLiteral("vs last month"),
         .flex = 2,
         .numeric = true,
         .cell = [](const MonthlyRow &row) { return growthCell(row.month.revenue, row.salesBefore); }},
        {.label = QStringLiteral("vs year earlier"),
         .flex = 2,
         .numeric = true,
         .cell = [](const MonthlyRow &row) { return growthCell(row.month.revenue, periodRevenue(row.month.yearEarlier)); }},
        amount(QStringLiteral("Cost of sales"), [](const MonthTotals &month) { return month.costOfSales; }),
        amount(QStringLiteral("Other expenses"), [](const MonthTotals &month) { return month.expenses; }),
        amount(QStringLiteral("Net"), [](const MonthTotals &month) { return month.net; }),
        {.label = QStringLiteral("Margin"),
         .flex = 2,
         .numeric = true,
         .cell =
             [](const MonthlyRow &row) {
                 // A month without a margin shows a dash, as in the footer and the tiles, instead
                 // of a misleading 0%.
                 const std::optional<double> margin = marginPercent(row.month.net, row.month.revenue);
                 return AcCell::text(margin ? percentOneDecimal(*margin) : QStringLiteral("–"));
             }},
    };
    // Must be the last column and depend on the same flag as the footer's extra empty cell, or the
    // totals would no longer line up.
    if (projectFigures)
        columns.push_back({.label = QStringLiteral("Projects"), .flex = 2, .numeric = true, .cell = [](const MonthlyRow &row) {
                               return AcCell::text(QString::number(row.month.projects));
                           }});
    return columns;
}

// The tap handler keeps its own copy of the select function, since the table lives on after the
// reference passed in here is gone.
QWidget *monthlyTablePanel(const MonthlyComparison &comparison, std::size_t selected, const Money &money, bool projectFigures,
                           const std::function<void(int)> &select)
{
    // Rows are keyed by the start of their month rather than by index, so a key keeps meaning the
    // same month if the list changes. The footer is built with the same flag as the columns.
    auto *table = new AcTable<MonthlyRow>(monthlyColumns(money, projectFigures),
                                          {.onTap = [select](const MonthlyRow &row) { select(int(row.index)); },
                                           .footer = monthlyFooter(comparison, projectFigures, money),
                                           .shrinkWrap = true,
                                           .showCount = false,
                                           .noun = QStringLiteral("month"),
                                           .key = [](const MonthlyRow &row) { return QString::number(row.month.span.startKey()); }});
    table->setObjectName(QStringLiteral("monthlyTable"));
    table->setRows(monthlyRows(comparison, selected));
    return new AcPanel(
        {.title = QStringLiteral("Month by month"),
         .subtitle = QStringLiteral("Sales growth against the month before and the same month a year earlier, which sets aside seasonal swings."),
         .child = table});
}

// The check for an empty list has to stay first: the tiles read months.at(selected) and the
// project list months[selected], and neither has a valid index without a month. In that case the
// export rows are left out as well.
ReportBody monthlyBody(const ReportBuildInputs &inputs, const MonthlyComparison &comparison)
{
    // Nothing to pick and nothing to compare: the server may list a year without any month.
    if (comparison.months.empty())
        return {.body = acEmptyState(AcIcon::chart, QStringLiteral("No figures for this fiscal year")), .rows = std::nullopt};
    const bool projectFigures = inputs.state.projectFigures;
    // Resolved once from the stored pick and passed on to the tiles, the chart, the table and the
    // project list, so that they can't show different months.
    const std::size_t selected = selectedPeriodIndex(comparison.months, inputs.state.selectedMonth);
    const std::function<void(int)> select = periodSelector(comparison.months, inputs.state.selectedMonth, inputs.rebuild);
    // The widgets below are created without a parent; adding them to this widget's layout makes it
    // their parent, so they are deleted with it.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kMonthlyGap);
    auto *kpis = new AcKpiStrip;
    kpis->setObjectName(QStringLiteral("monthlyKpis"));
    kpis->setItems(monthlyKpis(comparison, selected, inputs.money));
    column->addWidget(kpis);
    QWidget *chart = comparisonChartPanel(
        {.title = projectFigures ? QStringLiteral("Project sales, costs and net by month")
                                 : QStringLiteral("Sales, costs and net by month (whole business)"),
         .subtitle = QStringLiteral("Expenses are cost of sales with other expenses stacked on top. Click a month to see it in detail."),
         .points = monthlyPoints(comparison),
         .selected = int(selected),
         .select = select},
        inputs.money);
    // The panels take all the height their width needs: the body scrolls as a whole.
    for (QWidget *panel : {chart, monthlyTablePanel(comparison, selected, inputs.money, projectFigures, select)}) {
        panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        column->addWidget(panel);
    }
    // The list covers the picked month's own span, so a month to date lists projects only up to
    // its last day, and the title says so.
    if (projectFigures) {
        const MonthTotals &month = comparison.months[selected];
        column->addWidget(new YearProjects(inputs.reads.ref(), month.span, QStringLiteral("Projects in ") + monthlyLongLabel(month)));
    }
    // Takes up spare height, so that the panels stay together at the top when the view is taller
    // than the content.
    column->addStretch(1);
    auto *scroll = new FitScroll(content);
    scroll->setObjectName(QStringLiteral("monthlyBody"));
    // The export holds all months of the comparison, whichever one is picked.
    return {.body = scroll, .rows = monthlyCsv(comparison, projectFigures, inputs.money)};
}

} // namespace

// The callback holds the inputs by reference, so it may only run during this call and must not be
// stored for later.
ReportBody monthlyComparisonReport(const ReportBuildInputs &inputs)
{
    // The picked month isn't part of the key, so a pick reads the same figures again, while
    // another fiscal year or figure kind watches a different entry.
    const MonthlyComparisonKey key{.fiscalYear = inputs.state.fiscalYear, .projectsOnly = inputs.state.projectFigures};
    return reportOnceLoaded(inputs.reads.watch(monthlyComparisonProvider(key)),
                            [&](const MonthlyComparison &comparison) { return monthlyBody(inputs, comparison); });
}

} // namespace oz::accounting
