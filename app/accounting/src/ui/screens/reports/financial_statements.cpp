/*
 * Flattens loaded reports into rows for display or export: profit and loss, balance sheet and cash
 * flow become an ordered list of statement lines with column headings, and the trial balance
 * becomes CSV rows. Lines are appended top to bottom, so the order of the calls is the order of
 * the statement, and each subtotal follows the sections it sums. A second column of amounts exists
 * only for a profit and loss with a comparison span.
 */
#include "accounting/src/ui/screens/reports/financial_statements.h"

#include "accounting/src/domain/day_text.h"

namespace oz::accounting {
namespace {

// Takes `lines` by value so that its elements can be moved out; a temporary from statementSection
// costs no copy of its texts.
void appendStatementLines(std::vector<StatementLine> &to, std::vector<StatementLine> lines)
{
    to.insert(to.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

// Adds a heading, the lines and their sum. Lines of 500 and -200 give a net of 300; a part without
// lines still shows its heading and a total of 0.
void appendCashFlowPart(std::vector<StatementLine> &to, const QString &title, const std::vector<CashFlowLine> &lines)
{
    to.push_back({.label = title, .kind = StatementLineKind::heading});
    qint64 net = 0;
    for (const CashFlowLine &line : lines) {
        to.push_back({.label = line.label, .amount = line.amount});
        net += line.amount;
    }
    // Lowercased to fit mid-phrase: "Net cash from operating activities".
    to.push_back({.label = QStringLiteral("Net cash from ") + title.toLower(), .amount = net, .kind = StatementLineKind::total});
}

} // namespace

StatementContent profitAndLossStatement(const ProfitAndLoss &report)
{
    const bool compared = report.compareSpan.has_value();
    StatementContent content;
    std::vector<StatementLine> &lines = content.lines;
    appendStatementLines(lines, statementSection(report.revenue, compared));
    appendStatementLines(lines, statementSection(report.costOfSales, compared));
    // Stays empty without a comparison. With one, a missing section total counts as 0: revenue of
    // 900 and no cost of sales gives 900.
    std::optional<qint64> compareGross;
    if (compared)
        compareGross = report.revenue.compareTotal.value_or(0) - report.costOfSales.compareTotal.value_or(0);
    lines.push_back({.label = QStringLiteral("Gross profit"),
                     .amount = report.revenue.total - report.costOfSales.total,
                     .compare = compareGross,
                     .kind = StatementLineKind::total});
    appendStatementLines(lines, statementSection(report.operatingExpenses, compared));
    // Gross and operating profit both start from the section totals: 1,000 of revenue less 400 and
    // 350 leaves 600 gross and 250 operating.
    lines.push_back({.label = QStringLiteral("Operating profit"),
                     .amount = report.revenue.total - report.costOfSales.total - report.operatingExpenses.total,
                     .compare = compared ? report.compareOperatingProfit() : std::nullopt,
                     .kind = StatementLineKind::total});
    // Unlike the sections above, these two are left out when they have no lines; net profit still
    // comes from the report itself.
    for (const ReportSection *section : {&report.otherIncome, &report.otherExpenses})
        if (!section->lines.empty())
            appendStatementLines(lines, statementSection(*section, compared));
    lines.push_back({.label = QStringLiteral("Net profit"),
                     .amount = report.netProfit(),
                     .compare = compared ? report.compareNetProfit() : std::nullopt,
                     .kind = StatementLineKind::grand});
    // One heading per amount column, this period first.
    content.headings << formatSpan(report.span);
    if (compared)
        content.headings << formatSpan(*report.compareSpan);
    return content;
}

StatementContent balanceSheetStatement(const BalanceSheet &report)
{
    StatementContent content;
    std::vector<StatementLine> &lines = content.lines;
    appendStatementLines(lines, statementSection(report.currentAssets, false));
    appendStatementLines(lines, statementSection(report.fixedAssets, false));
    const qint64 assets = report.currentAssets.total + report.fixedAssets.total;
    lines.push_back({.label = QStringLiteral("Total assets"), .amount = assets, .kind = StatementLineKind::total});
    appendStatementLines(lines, statementSection(report.currentLiabilities, false));
    appendStatementLines(lines, statementSection(report.longTermLiabilities, false));
    const qint64 liabilities = report.currentLiabilities.total + report.longTermLiabilities.total;
    lines.push_back({.label = QStringLiteral("Total liabilities"), .amount = liabilities, .kind = StatementLineKind::total});
    // The figure that equity below has to match; balanceSheetDifference words the gap when it does
    // not.
    lines.push_back({.label = QStringLiteral("Net assets"), .amount = assets - liabilities, .kind = StatementLineKind::grand});
    appendStatementLines(lines, statementSection(report.equity, false));
    content.headings << QStringLiteral("As at ") + formatDay(report.asOf);
    return content;
}

std::optional<QString> balanceSheetDifference(const BalanceSheet &report, const Money &money)
{
    // No value means there is no difference to show. Net assets of 500 against equity of 480 give
    // 20, and the amount is negative when equity is the larger.
    if (report.balances())
        return std::nullopt;
    return QStringLiteral("Net assets and equity differ by ") + money.format(report.netAssets() - report.equity.total) + QLatin1Char('.');
}

StatementContent cashFlowStatement(const CashFlowStatement &report)
{
    StatementContent content;
    std::vector<StatementLine> &lines = content.lines;
    lines.push_back({.label = QStringLiteral("Opening cash and bank"), .amount = report.openingCash});
    appendCashFlowPart(lines, QStringLiteral("Operating activities"), report.operating);
    appendCashFlowPart(lines, QStringLiteral("Investing activities"), report.investing);
    appendCashFlowPart(lines, QStringLiteral("Financing activities"), report.financing);
    lines.push_back({.label = QStringLiteral("Net change in cash"), .amount = report.netChange(), .kind = StatementLineKind::total});
    // The server's closing figure, even where opening plus the change would give another.
    lines.push_back({.label = QStringLiteral("Closing cash and bank"), .amount = report.closingCash, .kind = StatementLineKind::grand});
    content.headings << formatSpan(report.span);
    return content;
}

std::vector<AcCsvRow> trialBalanceCsv(const TrialBalance &report, const Money &money)
{
    std::vector<AcCsvRow> rows;
    rows.reserve(report.rows.size() + 2);
    rows.push_back({QStringLiteral("Code"), QStringLiteral("Account"), QStringLiteral("Debit"), QStringLiteral("Credit")});
    for (const TrialBalanceRow &row : report.rows)
        rows.push_back({row.account.code, row.account.name, money.editable(row.debit), money.editable(row.credit)});
    // The empty QVariant holds the place of the Code column, so the totals land under Debit and
    // Credit.
    rows.push_back({QVariant(), QStringLiteral("Total"), money.editable(report.totalDebit()), money.editable(report.totalCredit())});
    return rows;
}

} // namespace oz::accounting
