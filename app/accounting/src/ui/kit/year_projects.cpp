/*
 * Shows one period's projects as a table inside a panel. The constructor builds the panel around
 * an async frame and watches two providers, the period's project figures and the money format. A
 * change in either runs render(), which reads both afresh, lets the frame show the figures and
 * puts the row count in the panel's subtitle. The rows come from yearProjectRows already filtered
 * and sorted, so the table is given them as they are.
 */
#include "accounting/src/ui/kit/year_projects.h"

#include "accounting/src/domain/figure_change.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Room for "100.0%" after the bar, so that the bars of the column line up.
constexpr qreal kYearProjectsShareTextWidth = 48;

std::vector<AcColumn<YearProjectRow>> yearProjectsColumns(const Money &money)
{
    // The Expenses column adds cost of sales and expenses together. The amount columns capture
    // their own copy of the money format, because the cell functions outlive this call and the
    // caller's variable.
    return {
        {.label = QStringLiteral("Project"),
         .flex = 5,
         .cell = [](const YearProjectRow &row) {
             return AcCell::text(row.figures.project.code + QStringLiteral(" · ") + row.figures.project.name);
         }},
        {.label = QStringLiteral("Share of sales"),
         .flex = 3,
         .cell = [](const YearProjectRow &row) {
             // The bar takes the share as a fraction and the text takes it as a percentage: 0.25
             // is passed on as 25.
             return AcCell::shareBar(row.share, chartIncome(), percentOneDecimal(row.share * 100.0), kYearProjectsShareTextWidth);
         }},
        {.label = QStringLiteral("Sales"),
         .flex = 3,
         .numeric = true,
         .cell = [money](const YearProjectRow &row) { return AcCell::amount(money, row.figures.revenue); }},
        {.label = QStringLiteral("Expenses"),
         .flex = 3,
         .numeric = true,
         .cell = [money](const YearProjectRow &row) { return AcCell::amount(money, row.figures.costOfSales + row.figures.expenses); }},
        {.label = QStringLiteral("Net"),
         .flex = 3,
         .numeric = true,
         .cell = [money](const YearProjectRow &row) { return AcCell::amount(money, row.figures.profit()); }},
        {.label = QStringLiteral("Margin"),
         .flex = 2,
         .numeric = true,
         .cell =
             [](const YearProjectRow &row) {
                 // The margin is passed on as it comes, without the factor of 100 that the share
                 // needs. A project that has none shows a dash.
                 const std::optional<double> margin = row.figures.margin();
                 return margin ? AcCell::text(percentOneDecimal(*margin)) : AcCell::dash();
             }},
    };
}

} // namespace

// The period is fixed here for the widget's life. The frame is created in the initialiser list
// because the panel below takes it as its child.
YearProjects::YearProjects(tk::Ref ref, const DateSpan &span, const QString &title, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_key{.start = span.startKey(), .end = span.endKey()},
      m_async(new AcAsync)
{
    setObjectName(QStringLiteral("yearProjects"));
    m_panel = new AcPanel({.title = title, .subtitle = yearProjectsCountText(0), .child = m_async});
    // A panel keeps to the height of its content without its wrapping; in a page that scrolls as
    // a whole it takes all the height its width needs, so its own body never scrolls.
    m_panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
    m_ref.watch(projectFinancialsForProvider(m_key), this, [this](const auto &) { render(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
}

void YearProjects::render()
{
    const auto &value = m_ref.read(projectFinancialsForProvider(m_key));
    // Stays 0 unless the builder below runs, and the subtitle then reads "0 projects with
    // entries".
    std::size_t count = 0;
    const Money money = m_ref.read(moneyProvider);
    // The builder captures count and money by reference, so it has to run before this call
    // returns; it must not be kept for later.
    m_async->render(value, [this, &count, &money](const KeyedValues<ProjectFinancials> &projects) -> QWidget * {
        std::vector<YearProjectRow> rows = yearProjectRows(projects);
        // Counted before the rows are moved into the table.
        count = rows.size();
        // A new table for each value: the frame deletes the view it replaces.
        m_table = new AcTable<YearProjectRow>(
            yearProjectsColumns(money),
            {.onTap = [this](const YearProjectRow &row) { (void)openAcLink(this, AcLink::project, row.projectId); },
             .empty = acEmptyState(AcIcon::briefcase, QStringLiteral("No project entries this year"),
                                       QStringLiteral("Sales and costs show here once they are tagged to projects.")),
             .shrinkWrap = true,
             .showCount = false,
             .noun = QStringLiteral("project"),
             .key = [](const YearProjectRow &row) { return row.projectId; }});
        m_table->setObjectName(QStringLiteral("yearProjectsTable"));
        m_table->setRows(std::move(rows));
        return m_table;
    });
    m_panel->setSubtitle(yearProjectsCountText(count));
}

} // namespace oz::accounting
