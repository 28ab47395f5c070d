/*
 * Builds the bodies of the profit and loss, balance sheet, cash flow and trial balance reports.
 * Each builder watches its provider through the page's reads and, once the figures are there,
 * returns a widget together with the CSV rows for the export. The first three turn the report into
 * statement lines shown by a statement view; the trial balance uses a table whose rows open the
 * account's ledger. The span-based builders need the page's span to be set before they run.
 */
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/screens/reports/financial_statements.h"
#include "accounting/src/ui/screens/reports/row_link_opener.h"
#include "accounting/src/ui/screens/reports/statement_view.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

ReportBody statementReport(StatementContent content, const Money &money)
{
    // The rows are made first because the next statement moves the lines and headings into the
    // view.
    std::vector<AcCsvRow> rows = statementCsv(content.lines, money, content.headings);
    return {.body = new StatementView(std::move(content.lines), money, std::move(content.headings)), .rows = std::move(rows)};
}

// A zero becomes an empty text cell, so an account with only a debit shows nothing under Credit
// instead of a zero.
AcCell trialBalanceAmount(const Money &money, qint64 minor)
{
    if (minor != 0)
        return AcCell::amount(money, minor);
    AcCell empty;
    empty.kind = AcCellKind::text;
    return empty;
}

// The order of these columns is also the order of the footer's cells. The amount columns hold
// their own copy of money, since the table calls them after this function has returned.
std::vector<AcColumn<TrialBalanceRow>> trialBalanceColumns(const Money &money)
{
    return {
        {.label = QStringLiteral("Code"), .flex = 1, .cell = [](const TrialBalanceRow &row) { return AcCell::text(row.account.code); }},
        {.label = QStringLiteral("Account"),
         .flex = 5,
         .cell =
             [](const TrialBalanceRow &row) {
                 return AcCell::text(row.note ? row.account.name + QStringLiteral("  ·  ") + *row.note : row.account.name);
             }},
        {.label = QStringLiteral("Debit"),
         .flex = 2,
         .numeric = true,
         .cell = [money](const TrialBalanceRow &row) { return trialBalanceAmount(money, row.debit); }},
        {.label = QStringLiteral("Credit"),
         .flex = 2,
         .numeric = true,
         .cell = [money](const TrialBalanceRow &row) { return trialBalanceAmount(money, row.credit); }},
    };
}

} // namespace

// Gives one cell for each of the four columns: the word Total falls under Code, the balance status
// under Account, and the sums under Debit and Credit.
AcTableFooter trialBalanceFooter(const TrialBalance &report, const Money &money)
{
    // The test is exact, with no tolerance: a difference of a single unit already reads as out of
    // balance.
    const bool balanced = report.totalDebit() == report.totalCredit();
    const AcCell status = AcCell::text(balanced ? QStringLiteral("Balanced") : QStringLiteral("Out of balance"))
                              .inTone(balanced ? AcTone::positive : AcTone::negative);
    return {{AcCell::text(QStringLiteral("Total")), status, AcCell::amount(money, report.totalDebit()), AcCell::amount(money, report.totalCredit())}};
}

ReportBody profitAndLossReport(const ReportBuildInputs &inputs)
{
    // The span is dereferenced without a check, so the caller must have settled it through
    // spanFor. The comparative toggle is part of the key, so changing it asks the provider for a
    // different report.
    const ProfitAndLossKey key{.span = *inputs.state.span, .compare = inputs.state.comparative};
    return reportOnceLoaded(inputs.reads.watch(profitAndLossProvider(key)),
                            [&](const ProfitAndLoss &report) { return statementReport(profitAndLossStatement(report), inputs.money); });
}

ReportBody balanceSheetReport(const ReportBuildInputs &inputs)
{
    return reportOnceLoaded(inputs.reads.watch(balanceSheetProvider(inputs.state.asOf)), [&](const BalanceSheet &report) {
        StatementContent content = balanceSheetStatement(report);
        // The export names the day alone: its column is the day.
        QStringList csvHeadings{formatDay(report.asOf)};
        // Must come before the lines are moved into the view below. The view gets the statement's
        // own headings, the export this single one.
        std::vector<AcCsvRow> rows = statementCsv(content.lines, inputs.money, csvHeadings);
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(space::k8);
        // The label exists only when there is a difference to tell. It stands above the statement,
        // outside its scrolling area, so it stays in sight while the lines scroll.
        if (const std::optional<QString> difference = balanceSheetDifference(report, inputs.money)) {
            auto *warning = new QLabel(*difference);
            warning->setObjectName(QStringLiteral("balanceSheetDifference"));
            warning->setFont(acFont(13, QFont::DemiBold));
            QPalette palette = warning->palette();
            palette.setColor(QPalette::WindowText, AcColors::red());
            warning->setPalette(palette);
            column->addWidget(warning);
        }
        // The stretch of 1 hands all remaining height to the statement, and the warning keeps its
        // natural height.
        column->addWidget(new StatementView(std::move(content.lines), inputs.money, std::move(content.headings)), 1);
        return ReportBody{.body = body, .rows = std::move(rows)};
    });
}

ReportBody cashFlowReport(const ReportBuildInputs &inputs)
{
    return reportOnceLoaded(inputs.reads.watch(cashFlowProvider(*inputs.state.span)),
                            [&](const CashFlowStatement &report) { return statementReport(cashFlowStatement(report), inputs.money); });
}

ReportBody trialBalanceReport(const ReportBuildInputs &inputs)
{
    return reportOnceLoaded(inputs.reads.watch(trialBalanceProvider(inputs.state.asOf)), [&](const TrialBalance &report) {
        // The tap handler has to be given to the table's constructor, before there is a table to
        // open a link over. The opener and the handler share one pointer, which setView fills in
        // afterwards; until then a tap would do nothing.
        RowLinkOpener opener;
        auto *table = new AcTable<TrialBalanceRow>(
            trialBalanceColumns(inputs.money),
            {.onTap = opener.tap<TrialBalanceRow>(AcLink::accountLedger, [](const TrialBalanceRow &row) { return row.account.id; }),
             .footer = trialBalanceFooter(report, inputs.money),
             .noun = QStringLiteral("record"),
             .key = [](const TrialBalanceRow &row) { return row.account.id; }});
        table->setObjectName(QStringLiteral("trialBalanceTable"));
        opener.setView(table);
        table->setRows(report.rows);
        // The export is taken from the report and not from the table, so it does not depend on how
        // the table shows its rows.
        return ReportBody{.body = table, .rows = trialBalanceCsv(report, inputs.money)};
    });
}

} // namespace oz::accounting
