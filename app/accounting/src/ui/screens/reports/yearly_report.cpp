/*
 * Builds the body of the yearly comparison and its export. The comparison is watched under a key
 * made of the report's options; once loaded, the kept pick is turned into an index into its years,
 * and the key figures, chart, table and project list are built around that index. The chart and
 * the table share one selection callback, which is given the index of the clicked year and the
 * report's rebuild function.
 */
#include "accounting/src/ui/screens/reports/yearly_report.h"

#include "accounting/src/domain/figure_change.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "components/fit_scroll.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/year_projects.h"
#include "accounting/src/ui/screens/reports/comparison_chart_panel.h"
#include "accounting/src/ui/screens/reports/comparison_figures.h"
#include "accounting/src/ui/screens/reports/yearly_figures.h"

#include <QVBoxLayout>

#include <functional>

namespace oz::accounting {
namespace {

constexpr int kYearlyGap = 16;

// One row of the year table: a year with what its cells compare it to.
struct YearlyRow {
    // The position in `comparison.years`, not the row's place in the table. The table runs the
    // other way, so with three years its first row has index 2.
    std::size_t index = 0;
    QString label;
    YearTotals year;
    // Empty for the oldest year, which has nothing to grow from.
    std::optional<qint64> earlierRevenue;
    // Part of the equality below, so a year that gains or loses the pick no longer equals its
    // former row.
    bool selected = false;
    friend bool operator==(const YearlyRow &, const YearlyRow &) = default;
};

// Reverses the years for the table while each row keeps its original index for selecting.
std::vector<YearlyRow> yearlyRows(const YearlyComparison &comparison, std::size_t selected)
{
    std::vector<YearlyRow> rows;
    // The test comes before the decrement, so the body sees size - 1 down to 0 and the unsigned
    // index never wraps inside it: three years give 2, 1, 0, and no years give no rows.
    for (std::size_t index = comparison.years.size(); index-- > 0;) {
        const YearTotals &year = comparison.years[index];
        rows.push_back({.index = index,
                        .label = comparison.labelOf(year),
                        .year = year,
                        .earlierRevenue = index > 0 ? std::optional<qint64>(comparison.years[index - 1].revenue) : std::nullopt,
                        .selected = index == selected});
    }
    return rows;
}

std::vector<AcColumn<YearlyRow>> yearlyColumns(const Money &money, bool projectFigures)
{
    // Builds the plain money columns, which differ only in heading and figure. `money` and `of`
    // are copied into the cell function because it outlives this call.
    const auto amount = [money](const QString &label, qint64 (*of)(const YearTotals &)) {
        return AcColumn<YearlyRow>{.label = label, .flex = 3, .numeric = true, .cell = [money, of](const YearlyRow &row) {
                                       return AcCell::amount(money, of(row.year));
                                   }};
    };
    std::vector<AcColumn<YearlyRow>> columns{
        {.label = QStringLiteral("Year"),
         .flex = 2,
         .cell =
             [](const YearlyRow &row) {
                 // The picked year is marked by tone alone, since every label is already bold.
                 const AcCell label = AcCell::text(row.label).bolder();
                 return row.selected ? label.inTone(AcTone::info) : label;
             }},
        amount(QStringLiteral("Sales"), [](const YearTotals &year) { return year.revenue; }),
        {.label = QStringLiteral("Growth"),
         .flex = 2,
         .numeric = true,
         .cell = [](const YearlyRow &row) { return growthCell(row.year.revenue, row.earlierRevenue); }},
        amount(QStringLiteral("Cost of sales"), [](const YearTotals &year) { return year.costOfSales; }),
        amount(QStringLiteral("Other expenses"), [](const YearTotals &year) { return year.expenses; }),
        amount(QStringLiteral("Net"), [](const YearTotals &year) { return year.net; }),
        {.label = QStringLiteral("Margin"),
         .flex = 2,
         .numeric = true,
         .cell =
             [](const YearlyRow &row) {
                 // The same calculation as the key figure and the export, so the three agree for a
                 // year; a year without a margin shows a dash.
                 const std::optional<double> margin = marginPercent(row.year.net, row.year.revenue);
                 return margin ? AcCell::text(percentOneDecimal(*margin)) : AcCell::dash();
             }},
    };
    // Added last, matching the place of "Projects" in the CSV.
    if (projectFigures)
        columns.push_back({.label = QStringLiteral("Projects"), .flex = 2, .numeric = true, .cell = [](const YearlyRow &row) {
                               return AcCell::text(QString::number(row.year.projects));
                           }});
    return columns;
}

// `select` is copied into the table's tap handler, which runs long after this call, and gets the
// index into the years rather than the row's position.
QWidget *yearlyTablePanel(const YearlyComparison &comparison, std::size_t selected, const Money &money, bool projectFigures,
                          const std::function<void(int)> &select)
{
    // Rows are keyed by the first day of their year, which stays the same when a newer year is
    // added and the positions shift.
    auto *table = new AcTable<YearlyRow>(yearlyColumns(money, projectFigures),
                                         {.onTap = [select](const YearlyRow &row) { select(int(row.index)); },
                                          .shrinkWrap = true,
                                          .showCount = false,
                                          .noun = QStringLiteral("year"),
                                          .key = [](const YearlyRow &row) { return QString::number(row.year.span.startKey()); }});
    table->setObjectName(QStringLiteral("yearlyTable"));
    table->setRows(yearlyRows(comparison, selected));
    return new AcPanel({.title = QStringLiteral("Year by year"), .child = table});
}

ReportBody yearlyBody(const ReportBuildInputs &inputs, const YearlyComparison &comparison)
{
    // Has to come first: yearlyKpis() and the look-up of the picked year below both need at least
    // one year. Without rows there is nothing to export.
    if (comparison.years.empty())
        return {.body = acEmptyState(AcIcon::chart, QStringLiteral("No fiscal years with entries yet")), .rows = std::nullopt};
    const bool projectFigures = inputs.state.projectFigures;
    // The state keeps the pick as a value of its own, not as an index, so it is resolved again
    // against the years of each reply.
    const std::size_t selected = selectedPeriodIndex(comparison.years, inputs.state.selectedYear);
    const std::function<void(int)> select = periodSelector(comparison.years, inputs.state.selectedYear, inputs.rebuild);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kYearlyGap);
    auto *kpis = new AcKpiStrip;
    kpis->setObjectName(QStringLiteral("yearlyKpis"));
    kpis->setItems(yearlyKpis(comparison, selected, inputs.money));
    column->addWidget(kpis);
    // The panels take all the height their width needs: the body scrolls as a whole.
    QWidget *chart = comparisonChartPanel(
        {.title = projectFigures ? QStringLiteral("Project sales, costs and net by year") : QStringLiteral("Sales, costs and net by year (whole business)"),
         .subtitle = QStringLiteral("Expenses are cost of sales with other expenses stacked on top. Click a year to see it in detail."),
         .points = yearlyPoints(comparison),
         .selected = int(selected),
         .select = select},
        inputs.money);
    // The list order is the order on screen. Both panels get the same size policy so that neither
    // claims the spare height from the other.
    for (QWidget *panel : {chart,
                           yearlyTablePanel(comparison, selected, inputs.money, projectFigures, select)}) {
        panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        column->addWidget(panel);
    }
    // The comparison holds a count of projects per year, not the projects, so this view is given
    // the ref and the span of the picked year.
    if (projectFigures) {
        const YearTotals &year = comparison.years[selected];
        column->addWidget(new YearProjects(inputs.reads.ref(), year.span, QStringLiteral("Projects in ") + comparison.labelOf(year)));
    }
    // Takes the height left when the content is shorter than the view, so the panels are not
    // pulled apart.
    column->addStretch(1);
    auto *scroll = new FitScroll(content);
    scroll->setObjectName(QStringLiteral("yearlyBody"));
    // The export covers every year; the pick does not narrow it.
    return {.body = scroll, .rows = yearlyCsv(comparison, projectFigures, inputs.money)};
}

} // namespace

ReportBody yearlyComparisonReport(const ReportBuildInputs &inputs)
{
    // Both options are part of the key, so changing either one watches another comparison. The
    // picked year is not: picking one rebuilds the body from the same comparison.
    const YearlyComparisonKey key{.projectsOnly = inputs.state.projectFigures, .samePeriod = inputs.state.samePeriod};
    // The callback holds `inputs` by reference and is meant to run within this call.
    return reportOnceLoaded(inputs.reads.watch(yearlyComparisonProvider(key)),
                            [&](const YearlyComparison &comparison) { return yearlyBody(inputs, comparison); });
}

} // namespace oz::accounting
