/*
 * Turns the stock valuation rows into a report body and its CSV rows. The body is a reconciliation
 * line over a table with a total. Each row's value is rounded on its own and the total adds up
 * those rounded values, so the Value column, the footer, the reconciliation and the export agree
 * to the minor unit. The valuation rows decide whether there is a report at all, while the ledger
 * balance only adds the line on top.
 */
#include "accounting/src/ui/screens/reports/stock_report.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdlib>

namespace oz::accounting {
namespace {

constexpr int kStockReconciliationIconSide = 16;

// Rounded for showing and exporting only. stockRowValue() multiplies by the unrounded cost, so the
// shown cost times the quantity may differ from the shown value: 3 on hand at 10.4 minor units
// shows a cost of 10 and a value of 31, not 30.
qint64 stockAverageCost(const StockValuationRow &row)
{
    return roundMinor(row.product.averageCost);
}

// The order here is also the order of the footer cells in stockValuationReport(); a column added
// or moved needs the same change there. The cells capture `money` by value because they run after
// this call has returned.
std::vector<AcColumn<StockValuationRow>> stockColumns(const Money &money)
{
    return {
        {.label = QStringLiteral("SKU"), .flex = 2, .cell = [](const StockValuationRow &row) { return AcCell::text(row.product.sku); }},
        {.label = QStringLiteral("Item"), .flex = 4, .cell = [](const StockValuationRow &row) { return AcCell::text(row.product.name); }},
        {.label = QStringLiteral("On hand"),
         .flex = 2,
         .numeric = true,
         .cell = [](const StockValuationRow &row) { return AcCell::text(formatQuantity(row.onHand) + QLatin1Char(' ') + row.product.unit); }},
        {.label = QStringLiteral("Average cost"),
         .flex = 2,
         .numeric = true,
         .cell = [money](const StockValuationRow &row) { return AcCell::amount(money, stockAverageCost(row)); }},
        {.label = QStringLiteral("Value"),
         .flex = 2,
         .numeric = true,
         .cell = [money](const StockValuationRow &row) { return AcCell::amount(money, stockRowValue(row)); }},
    };
}

// The line is returned without a parent; the layout it is added to takes it over.
QWidget *stockReconciliationLine(const StockReconciliation &reconciliation)
{
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("stockReconciliation"));
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k8);
    const bool within = reconciliation.withinRounding;
    // The colour function captures the plain flag, not the reconciliation, which may be gone when
    // the icon asks for its colour.
    auto *icon = new AcIconView(within ? AcIcon::checkCircle : AcIcon::warning, kStockReconciliationIconSide,
                                [within] { return within ? AcColors::green() : AcColors::amber(); });
    icon->setObjectName(within ? QStringLiteral("stockReconciliationCheck") : QStringLiteral("stockReconciliationWarning"));
    row->addWidget(icon);
    row->addWidget(acLabel(QStringLiteral("stockReconciliationText"), reconciliation.text, &AcText::amount), 1);
    return line;
}

} // namespace

// Multiplies first and rounds once, so the rounding error of a row stays within half a minor unit
// whatever the quantity.
qint64 stockRowValue(const StockValuationRow &row)
{
    return roundMinor(row.onHand * row.product.averageCost);
}

qint64 stockTotal(const std::vector<StockValuationRow> &rows)
{
    qint64 total = 0;
    for (const StockValuationRow &row : rows)
        total += stockRowValue(row);
    return total;
}

StockReconciliation stockReconciliation(qint64 ledgerBalance, const std::vector<StockValuationRow> &rows, const Money &money)
{
    // Positive when the ledger holds more than the rows: a balance of 1200 against rows of 700 and
    // 497 gives 3.
    const qint64 difference = ledgerBalance - stockTotal(rows);
    QString text = QStringLiteral("Inventory account balance ") + money.format(ledgerBalance);
    text += difference == 0 ? QStringLiteral(" – matches")
                            : QStringLiteral(" – difference ") + money.format(difference) + QStringLiteral(" (rounding on average cost)");
    // The text and the flag are decided apart: a difference of 3 over 3 rows is written out yet
    // still within rounding, while 4 is not. The sign does not matter. Without rows the allowance
    // is 0, so only a zero balance passes.
    return {.text = text, .withinRounding = std::llabs(difference) <= qint64(rows.size())};
}

std::vector<AcCsvRow> stockCsv(const std::vector<StockValuationRow> &rows, const Money &money)
{
    std::vector<AcCsvRow> csv;
    // One more than the rows, for the heading.
    csv.reserve(rows.size() + 1);
    // The unit has a column of its own here, while the table joins it to the quantity. The cells
    // pushed below must keep this order.
    csv.push_back({QStringLiteral("SKU"), QStringLiteral("Item"), QStringLiteral("On hand"), QStringLiteral("Unit"),
                   QStringLiteral("Average cost"), QStringLiteral("Value")});
    for (const StockValuationRow &row : rows)
        csv.push_back({row.product.sku, row.product.name, formatQuantity(row.onHand), row.product.unit,
                       money.editable(stockAverageCost(row)), money.editable(stockRowValue(row))});
    return csv;
}

ReportBody stockValuationReport(const ReportBuildInputs &inputs)
{
    // The callback captures this and `inputs` by reference, so it must run before this function
    // returns.
    const tk::AsyncValue<qint64> &ledger = inputs.reads.watch(inventoryLedgerBalanceProvider);
    return reportOnceLoaded(inputs.reads.watch(stockValuationProvider), [&](const std::vector<StockValuationRow> &rows) {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(space::k12);
        // A ledger balance that is missing or failed leaves the table to stand alone.
        if (ledger.value() && !ledger.hasError())
            column->addWidget(stockReconciliationLine(stockReconciliation(*ledger.value(), rows, inputs.money)));
        // One cell per column of stockColumns(). Item, On hand and Average cost stay blank:
        // quantities in different units have no meaningful sum.
        AcTableFooter footer{{AcCell::text(QStringLiteral("Total")), std::nullopt, std::nullopt, std::nullopt,
                              AcCell::amount(inputs.money, stockTotal(rows))}};
        auto *table = new AcTable<StockValuationRow>(stockColumns(inputs.money), {.footer = std::move(footer), .noun = QStringLiteral("record")});
        table->setObjectName(QStringLiteral("stockTable"));
        table->setRows(rows);
        // The stretch gives the table the spare height; the reconciliation line keeps its own.
        column->addWidget(table, 1);
        return ReportBody{.body = body, .rows = stockCsv(rows, inputs.money)};
    });
}

} // namespace oz::accounting
