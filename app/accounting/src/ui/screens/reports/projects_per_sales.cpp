/*
 * Turns the financial figures of projects into sorted rows, and those rows into the panel's
 * subtitle and table. The constructor works out the rows once and gives the same list to both, so
 * the count in the subtitle and the table agree. projectsPerSales decides which projects appear
 * and in what order, and the column lambdas only format what it stored. An empty perSales marks a
 * row without a ratio, and the sort, the count and the cells each handle it before using the
 * number.
 */
#include "accounting/src/ui/screens/reports/projects_per_sales.h"

#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/screens/reports/row_link_opener.h"

#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr qreal kProjectFigureWidth = 84;

// The cell lambdas capture money, average and per by value, because the table calls them after the
// references passed in here may be gone.
std::vector<AcColumn<ProjectPerSales>> projectPerSalesColumns(qint64 average, const ExpenseScale &scale, const Money &money)
{
    return {
        {.label = QStringLiteral("Project"),
         .flex = 5,
         .cell = [](const ProjectPerSales &row) { return AcCell::text(row.figures.project.code + QStringLiteral(" · ") + row.figures.project.name); }},
        {.label = QStringLiteral("Sales"),
         .flex = 3,
         .numeric = true,
         .cell = [money](const ProjectPerSales &row) { return AcCell::amount(money, row.figures.revenue); }},
        {.label = QStringLiteral("Expenses"),
         .flex = 3,
         .numeric = true,
         .cell = [money](const ProjectPerSales &row) { return AcCell::amount(money, row.spent()); }},
        {.label = QStringLiteral("Per ") + scale.perLabel,
         .flex = 4,
         .cell =
             [money, per = scale.per](const ProjectPerSales &row) {
                 // The ratio is dereferenced below, so a row without one has to leave first.
                 if (!row.perSales)
                     return AcCell::muted(QStringLiteral("No sales"));
                 // The test is strict: costs that equal sales still count as within them.
                 const bool over = *row.perSales > per;
                 // The bar's share is the ratio over its own base. With per 1000, a perSales of
                 // 600 gives 0.6 in the usual expense colour, and 1200 gives 1.2, in red and with
                 // the warning style.
                 const AcCell bar = AcCell::shareBar(double(*row.perSales) / double(per), over ? AcColors::red() : chartExpense(),
                                                     money.plain(*row.perSales), kProjectFigureWidth)
                                        .bolder();
                 return over ? bar.warning() : bar;
             }},
        {.label = QStringLiteral("vs average"),
         .flex = 2,
         .numeric = true,
         .cell = [money, average](const ProjectPerSales &row) { return projectVersusAverage(row, average, money); }},
    };
}

QWidget *projectsPerSalesTable(const std::vector<ProjectPerSales> &rows, qint64 average, const ExpenseScale &scale, const Money &money)
{
    // The tap handler goes into the table's options, so the opener exists before the table and
    // learns of its view afterwards through setView.
    RowLinkOpener opener;
    auto *table = new AcTable<ProjectPerSales>(
        projectPerSalesColumns(average, scale, money),
        {.onTap = opener.tap<ProjectPerSales>(AcLink::project, [](const ProjectPerSales &row) { return row.figures.project.id; }),
         .empty = acEmptyState(AcIcon::layers, QStringLiteral("No project entries in this period"),
                                   QStringLiteral("Sales and costs show here once they are tagged to projects.")),
         .shrinkWrap = true,
         .showCount = false,
         .key = [](const ProjectPerSales &row) { return row.figures.project.id; }});
    table->setObjectName(QStringLiteral("projectsPerSalesTable"));
    opener.setView(table);
    table->setRows(rows);
    return table;
}

} // namespace

std::vector<ProjectPerSales> projectsPerSales(const KeyedValues<ProjectFinancials> &projects, qint64 per)
{
    std::vector<ProjectPerSales> rows;
    for (const auto &[id, figures] : projects) {
        // Each figure is tested alone, not their sum: a project with cost of sales 500 and
        // expenses -500 spent 0 in total but still has entries, so it stays.
        if (figures.revenue == 0 && figures.costOfSales == 0 && figures.expenses == 0)
            continue;
        // The row is made with an empty ratio first, since spent() is read from the row to work
        // the ratio out.
        ProjectPerSales row{.figures = figures, .perSales = std::nullopt};
        row.perSales = perSales(row.spent(), figures.revenue, per);
        rows.push_back(std::move(row));
    }
    // Ratios of 300, none and 900 come out as 900, 300, none. The sort is stable, so projects with
    // equal ratios, and those without one, keep the order they have in `projects`.
    std::stable_sort(rows.begin(), rows.end(), [](const ProjectPerSales &a, const ProjectPerSales &b) {
        if (a.perSales.has_value() != b.perSales.has_value())
            return a.perSales.has_value();
        // Two rows without a ratio compare as equal here. Returning true for them would break the
        // strict ordering that std::stable_sort requires.
        return a.perSales && *a.perSales > *b.perSales;
    });
    return rows;
}

QString projectsPerSalesSubtitle(const std::vector<ProjectPerSales> &rows, qint64 average, const ExpenseScale &scale, const Money &money)
{
    if (rows.empty())
        return QStringLiteral("Projects with entries in the period");
    // A project without sales counts as 0, so it is not above an average of 0 or more, yet it
    // stays in the total. Ratios of 700, 500 and none against an average of 600 give "1 of 3
    // projects".
    const auto above = std::count_if(rows.begin(), rows.end(), [average](const ProjectPerSales &row) { return row.perSales.value_or(0) > average; });
    return QString::number(above) + QStringLiteral(" of ") + QString::number(rows.size()) +
           (rows.size() == 1 ? QStringLiteral(" project") : QStringLiteral(" projects")) + QStringLiteral(" spent more than the average ") +
           money.format(average) + QStringLiteral(" per ") + scale.perLabel;
}

AcCell projectVersusAverage(const ProjectPerSales &row, qint64 average, const Money &money)
{
    if (!row.perSales)
        return AcCell::muted(QStringLiteral("–"));
    // With an average of 600, a ratio of 720 gives 120 and one of 550 gives -50. Spending more
    // than average is the bad direction, so a positive difference takes the negative tone.
    const qint64 difference = *row.perSales - average;
    if (difference == 0)
        return AcCell::text(QStringLiteral("Average"));
    const QString sign = difference > 0 ? QStringLiteral("+") : QStringLiteral("\u2212");
    // The sign is written separately, so the amount is formatted without its own.
    return AcCell::text(sign + money.plain(std::abs(difference))).inTone(difference > 0 ? AcTone::negative : AcTone::positive);
}

ProjectsPerSalesPanel::ProjectsPerSalesPanel(const tk::AsyncValue<KeyedValues<ProjectFinancials>> &projects, qint64 average,
                                             ExpenseScale scale, const Money &money, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("projectsPerSales"));
    // Without a value the list is empty, and the subtitle falls back to its general line.
    const std::vector<ProjectPerSales> rows = projects.value() ? projectsPerSales(*projects.value(), scale.per) : std::vector<ProjectPerSales>{};
    auto *async = new AcAsync;
    // The callback ignores its argument because rows already come from the same value. It borrows
    // rows and the parameters by reference, so it may run only while this constructor does.
    async->render(projects, [&](const KeyedValues<ProjectFinancials> &) { return projectsPerSalesTable(rows, average, scale, money); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new AcPanel({.title = QStringLiteral("By project"),
                                   .subtitle = projectsPerSalesSubtitle(rows, average, scale, money),
                                   .child = async}));
}

} // namespace oz::accounting
