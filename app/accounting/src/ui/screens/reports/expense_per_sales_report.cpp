/*
 * Loads the expense totals for a period and lays them out as a scrolling page of key figures, a
 * split of sales, a monthly chart, an account table and, for project figures, a panel of projects.
 * expensePerSalesReport is the entry: it fixes the days, waits for the totals, makes the CSV rows
 * and then either stops at an empty state or gathers report, scale and average into an
 * ExpenseView. The panel builders read that view, so the average in the chart, the table footer
 * and the projects panel is the same number.
 */
#include "accounting/src/ui/screens/reports/expense_per_sales_report.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/account_subtype_label.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/chart_legend.h"
#include "accounting/src/ui/kit/charts/cost_ratio_chart.h"
#include "accounting/src/ui/kit/charts/sales_split_bar.h"
#include "accounting/src/ui/screens/reports/expense_per_sales.h"
#include "accounting/src/ui/screens/reports/projects_per_sales.h"
#include "accounting/src/ui/screens/reports/row_link_opener.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kExpenseChartHeight = 280;
constexpr int kExpensePanelGap = 16;
constexpr qreal kExpenseShareTextWidth = 48;

// Passed to the panel builders during one build. It refers to the report and the money without
// owning them, so whatever outlives the build has to copy what it needs.
struct ExpenseView {
    const ExpensePerSales &report;
    ExpenseScale scale;
    qint64 average = 0;
    const Money &money;

    [[nodiscard]] qint64 perOf(qint64 amount) const { return perSales(amount, report.revenue, scale.per).value_or(0); }
};

std::vector<AcColumn<AccountAmount>> expenseAccountColumns(const ExpenseView &view)
{
    // The cell functions live on in the table after the view is gone, so they capture copies of
    // these values and not the view itself.
    const qint64 all = expenseTotal(view.report);
    const Money money = view.money;
    const qint64 revenue = view.report.revenue;
    const qint64 per = view.scale.per;
    return {
        {.label = QStringLiteral("Expense account"),
         .flex = 5,
         .cell = [](const AccountAmount &row) { return AcCell::text(row.first.code + QStringLiteral(" · ") + row.first.name); }},
        {.label = QStringLiteral("Type"), .flex = 2, .cell = [](const AccountAmount &row) { return AcCell::muted(accountSubtypeLabel(row.first.subtype)); }},
        {.label = QStringLiteral("Share of expenses"),
         .flex = 3,
         .cell =
             [all](const AccountAmount &row) {
                 // A total of 0 gives a share of 0 instead of a division by zero. An amount of 300
                 // out of 1,200 fills 0.25 of the bar and reads "25.0%".
                 const double share = all != 0 ? double(row.second) / double(all) : 0.0;
                 const QColor color = row.first.subtype == AccountSubtype::costOfSales ? chartExpense() : chartOtherExpense();
                 return AcCell::shareBar(share, color, expenseOneDecimal(share * 100.0) + QLatin1Char('%'), kExpenseShareTextWidth);
             }},
        {.label = QStringLiteral("Amount"), .flex = 3, .numeric = true, .cell = [money](const AccountAmount &row) { return AcCell::amount(money, row.second); }},
        {.label = QStringLiteral("Per ") + view.scale.perLabel,
         .flex = 3,
         .numeric = true,
         .cell = [money, revenue, per](const AccountAmount &row) {
             return AcCell::amount(money, perSales(row.second, revenue, per).value_or(0)).bolder();
         }},
    };
}

QWidget *expenseAccountsPanel(const ExpenseView &view)
{
    // The table's options need the tap handler before the table exists, so the opener is made
    // first and is given the view once there is one.
    RowLinkOpener opener;
    // The footer has one entry per column, with nullopt under Type and Share of expenses; a change
    // to the columns needs the same change here. Its last cell is the overall average, not a sum
    // of the rows.
    auto *table = new AcTable<AccountAmount>(
        expenseAccountColumns(view),
        {.onTap = opener.tap<AccountAmount>(AcLink::accountLedger, [](const AccountAmount &row) { return row.first.id; }),
         .footer = AcTableFooter{{AcCell::text(QStringLiteral("All expenses")), std::nullopt, std::nullopt,
                                  AcCell::amount(view.money, expenseTotal(view.report)), AcCell::amount(view.money, view.average)}},
         .empty = acEmptyState(AcIcon::receipt, QStringLiteral("No expenses in this period")),
         .shrinkWrap = true,
         .showCount = false,
         .key = [](const AccountAmount &row) { return row.first.id; }});
    table->setObjectName(QStringLiteral("expenseAccountsTable"));
    opener.setView(table);
    table->setRows(view.report.accounts);
    return new AcPanel({.title = QStringLiteral("By expense account"),
                        .subtitle = QStringLiteral("Largest first. Click an account to see its ledger."),
                        .child = table});
}

QWidget *expenseMonthsPanel(const ExpenseView &view, const DateSpan &span)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(new ChartLegend({{chartExpense, QStringLiteral("Cost of sales")},
                                       {chartOtherExpense, QStringLiteral("Other expenses")},
                                       {&AcColors::red, QStringLiteral("Break-even")},
                                       {chartNet, QStringLiteral("Average")}}));
    // The scale here must match the one the points were made with, or the months and the
    // break-even line would not compare.
    auto *chart = new CostRatioChart(expenseMonthPoints(view.report.months, view.scale.per, span), view.scale.per, view.average, view.money);
    chart->setFixedHeight(kExpenseChartHeight);
    column->addWidget(chart);
    return new AcPanel({.title = QStringLiteral("Expenses per ") + view.scale.perLabel + QStringLiteral(" of sales, by month"),
                        .subtitle = QStringLiteral("Columns above the break-even line spent more than they sold. Months without sales are left as gaps."),
                        .child = body});
}

QWidget *expenseScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("expensePerSalesScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt wants the content to have its layout before this call; the scroll area owns the content
    // from here on.
    scroll->setWidget(content);
    acSeeThrough(scroll);
    keepSlimScrollBar(scroll, ScreenTheme{.isDark = [] { return AcColors::isDark(); }});
    return scroll;
}

QWidget *expenseBody(const ReportBuildInputs &inputs, const ExpenseView &view, const DateSpan &span, const DayKeyRange &days)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kExpensePanelGap);
    // Each part keeps its full height: the report scrolls rather than squeezing its panels.
    const auto add = [column](QWidget *part) {
        part->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        column->addWidget(part);
    };
    auto *kpis = new AcKpiStrip;
    kpis->setObjectName(QStringLiteral("expenseKpis"));
    kpis->setItems(expenseKpis(view.report, view.scale, view.money));
    add(kpis);
    const bool projects = inputs.state.projectFigures;
    add(new AcPanel({.title = QStringLiteral("Where each ") + view.scale.perLabel + QStringLiteral(" of sales goes"),
                     .subtitle = projects ? QStringLiteral("Across all project sales in the period") : QStringLiteral("Across the whole business in the period"),
                     .child = new SalesSplitBar(view.scale.per, view.perOf(view.report.costOfSales), view.perOf(view.report.expenses), view.money)}));
    add(expenseMonthsPanel(view, span));
    add(expenseAccountsPanel(view));
    // Watched only for project figures, once the expense totals are in. The result goes to the
    // panel as it is, without reportOnceLoaded, so this page does not wait for it.
    if (projects)
        add(new ProjectsPerSalesPanel(inputs.reads.watch(projectFinancialsForProvider(days)), view.average, view.scale, view.money));
    // Takes up spare height on a tall page, so the parts stay together at the top.
    column->addStretch(1);
    return expenseScroll(content);
}

} // namespace

ReportBody expensePerSalesReport(const ReportBuildInputs &inputs)
{
    // The state must hold a span by now. The adjusted span is used for the queries, the month
    // labels and the no-sales text, so they speak of the same days.
    const DateSpan span = reportSpanToDate(*inputs.state.span, today());
    const DayKeyRange days{.start = dayKey(span.start()), .end = dayKey(span.end())};
    const ExpensePerSalesKey key{.start = days.start, .end = days.end, .projectsOnly = inputs.state.projectFigures};
    // The builder captures locals by reference and therefore has to run before this function
    // returns.
    return reportOnceLoaded(inputs.reads.watch(expensePerSalesProvider(key)), [&](const ExpensePerSales &report) {
        // Converted to minor units, as the report's amounts are: 1,000 in a currency with two
        // decimals becomes 100,000.
        const ExpenseScale scale{.per = inputs.money.fromMajor(double(inputs.state.per)),
                                 .perLabel = reportPerLabel(inputs.state.per, inputs.money.code())};
        // Made before the sales check, so a period without sales still has its CSV rows.
        std::vector<AcCsvRow> rows = expenseCsv(report, scale, inputs.money);
        // Negative sales stop here as well as none: the figures below divide by sales, and a
        // negative divisor would turn their signs round.
        if (report.revenue <= 0) {
            auto *empty = acEmptyState(AcIcon::chart, QStringLiteral("No sales in ") + formatSpan(span),
                                           expenseNoSalesMessage(report, inputs.state.projectFigures, inputs.money));
            empty->setObjectName(QStringLiteral("expenseNoSales"));
            return ReportBody{.body = empty, .rows = std::move(rows)};
        }
        const ExpenseView view{.report = report,
                               .scale = scale,
                               .average = perSales(expenseTotal(report), report.revenue, scale.per).value_or(0),
                               .money = inputs.money};
        return ReportBody{.body = expenseBody(inputs, view, span, days), .rows = std::move(rows)};
    });
}

} // namespace oz::accounting
