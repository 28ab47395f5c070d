/*
 * Puts the project figures into a table with totals and into export rows. projectReportRows fixes
 * the order once, and the table, the footer and the CSV all work from that one list, so the export
 * has the same projects in the same order. Customer names aren't part of the figures; they are
 * looked up separately and reach the table as a map by project id. The list is moved into the
 * table last, after the footer and the export have read it.
 */
#include "accounting/src/ui/screens/reports/project_report.h"

#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_table.h"

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace oz::accounting {
namespace {

// 12.34 becomes "12.3%". An empty string means that the project has no margin, which the Margin
// column turns into a dash.
QString projectReportMargin(const ProjectFinancials &row)
{
    const std::optional<double> margin = row.margin();
    return margin ? QString::number(*margin, 'f', 1) + QLatin1Char('%') : QString();
}

// The seven columns are matched by position to the cells of projectReportFooter. The customer map
// is taken by value and moved into the one cell function that needs it, which keeps it alive with
// the column; an id that isn't in the map gives an empty text.
std::vector<AcColumn<ProjectFinancials>> projectReportColumns(const Money &money, QHash<QString, QString> customers)
{
    // Returns a cell function that holds copies of the money format and the getter, so it stays
    // valid after this function returns.
    const auto amount = [money](qint64 (*of)(const ProjectFinancials &)) {
        return [money, of](const ProjectFinancials &row) { return AcCell::amount(money, of(row)); };
    };
    return {
        {.label = QStringLiteral("Project"),
         .flex = 4,
         .cell = [](const ProjectFinancials &row) { return AcCell::text(row.project.code + QStringLiteral(" · ") + row.project.name); }},
        {.label = QStringLiteral("Customers"),
         .flex = 3,
         .cell = [customers = std::move(customers)](const ProjectFinancials &row) { return AcCell::muted(customers.value(row.project.id)); }},
        {.label = QStringLiteral("Revenue"), .flex = 2, .numeric = true, .cell = amount([](const ProjectFinancials &row) { return row.revenue; })},
        {.label = QStringLiteral("Cost of sales"),
         .flex = 2,
         .numeric = true,
         .cell = amount([](const ProjectFinancials &row) { return row.costOfSales; })},
        {.label = QStringLiteral("Overheads"), .flex = 2, .numeric = true, .cell = amount([](const ProjectFinancials &row) { return row.expenses; })},
        {.label = QStringLiteral("Profit"), .flex = 2, .numeric = true, .cell = amount([](const ProjectFinancials &row) { return row.profit(); })},
        {.label = QStringLiteral("Margin"),
         .flex = 1,
         .numeric = true,
         .cell =
             [](const ProjectFinancials &row) {
                 const QString margin = projectReportMargin(row);
                 // The cell is filled by hand with the amount kind because its content is already
                 // formatted text with a percent sign, not a figure for the money format.
                 return margin.isEmpty() ? AcCell::dash() : AcCell{.kind = AcCellKind::amount, .content = margin};
             }},
    };
}

} // namespace

// The sort is stable, so projects with equal profit keep the order they have in the figures:
// profits of 500, 200 and 500 come out as the first 500, the second 500, then 200. Losses end up
// at the bottom.
std::vector<ProjectFinancials> projectReportRows(const KeyedValues<ProjectFinancials> &financials)
{
    std::vector<ProjectFinancials> rows;
    rows.reserve(financials.size());
    for (const auto &entry : financials)
        rows.push_back(entry.second);
    std::stable_sort(rows.begin(), rows.end(), [](const ProjectFinancials &a, const ProjectFinancials &b) { return a.profit() > b.profit(); });
    return rows;
}

// The margin is written without a percent sign, since the heading carries it. A project without a
// margin gets an empty string rather than a shorter row, so each row has seven fields like the
// heading.
std::vector<AcCsvRow> projectReportCsv(const std::vector<ProjectFinancials> &rows, const Money &money)
{
    std::vector<AcCsvRow> csv;
    csv.reserve(rows.size() + 1);
    csv.push_back({QStringLiteral("Code"), QStringLiteral("Project"), QStringLiteral("Revenue"), QStringLiteral("Cost of sales"),
                   QStringLiteral("Overheads"), QStringLiteral("Profit"), QStringLiteral("Margin %")});
    for (const ProjectFinancials &row : rows) {
        const std::optional<double> margin = row.margin();
        csv.push_back({row.project.code, row.project.name, money.editable(row.revenue), money.editable(row.costOfSales),
                       money.editable(row.expenses), money.editable(row.profit()),
                       margin ? QVariant(QString::number(*margin, 'f', 1)) : QVariant(QString())});
    }
    return csv;
}

// The total profit is derived from the three sums: revenue 1000, cost of sales 600 and overheads
// 150 give 250. The empty cells keep the places of Customers and Margin. Without projects the
// totals are zero.
AcTableFooter projectReportFooter(const std::vector<ProjectFinancials> &rows, const Money &money)
{
    qint64 revenue = 0;
    qint64 costOfSales = 0;
    qint64 expenses = 0;
    for (const ProjectFinancials &row : rows) {
        revenue += row.revenue;
        costOfSales += row.costOfSales;
        expenses += row.expenses;
    }
    return {{AcCell::text(QStringLiteral("Total")), std::nullopt, AcCell::amount(money, revenue), AcCell::amount(money, costOfSales),
             AcCell::amount(money, expenses), AcCell::amount(money, revenue - costOfSales - expenses), std::nullopt}};
}

// Both watches stand outside the callback, so they are in place even while the figures are still
// loading. Their values are dropped here; the names are read through Lookups further down.
ReportBody projectsReport(const ReportBuildInputs &inputs)
{
    // The customer names follow the links and the contacts as the figures do.
    (void)inputs.reads.watch(projectContactsProvider);
    (void)inputs.reads.watch(contactsProvider);
    return reportOnceLoaded(inputs.reads.watch(projectFinancialsProvider), [&](const KeyedValues<ProjectFinancials> &financials) {
        std::vector<ProjectFinancials> rows = projectReportRows(financials);
        const Lookups lookups(inputs.reads.ref(), nullptr, {});
        QHash<QString, QString> customers;
        // All names are resolved before the table is built, so drawing a cell is only a map
        // lookup. A project whose names can't be resolved gets an empty text.
        for (const ProjectFinancials &row : rows)
            customers.insert(row.project.id, lookups.customerNamesOf(row.project.id).value_or(QString()));
        // The tap handler needs the table as the starting point for the link, but has to be passed
        // to its constructor before the table exists. The shared holder is therefore created empty
        // and filled right after construction. It doesn't own the table, and the QPointer inside
        // turns null when the table is deleted.
        auto shown = std::make_shared<QPointer<QWidget>>();
        auto *table = new AcTable<ProjectFinancials>(projectReportColumns(inputs.money, std::move(customers)),
                                                     {.onTap =
                                                          [shown](const ProjectFinancials &row) {
                                                              // Guards against a null holder, so no link is opened
                                                              // from a table that is gone.
                                                              if (*shown)
                                                                  (void)openAcLink(*shown, AcLink::project, row.project.id);
                                                          },
                                                      .footer = projectReportFooter(rows, inputs.money),
                                                      .key = [](const ProjectFinancials &row) { return row.project.id; }});
        table->setObjectName(QStringLiteral("projectReportTable"));
        *shown = table;
        // Has to be built before the next step moves the rows into the table, after which the list
        // can no longer be relied on.
        std::vector<AcCsvRow> csv = projectReportCsv(rows, inputs.money);
        table->setRows(std::move(rows));
        return ReportBody{.body = table, .rows = std::move(csv)};
    });
}

} // namespace oz::accounting
