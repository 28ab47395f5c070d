/*
 * Checks the functions that turn report data into statement lines, CSV rows and labels, with no
 * page or server involved. The small builders make a report whose section totals are given
 * outright, and each statement test runs it through its statement function. The resulting lines
 * are then read by label or position and, for the profit and loss, passed on with the headings to
 * statementCsv. The last test covers the label and date span helpers of the report page state.
 */
#include "accounting/src/ui/screens/reports/financial_statements.h"
#include "accounting/src/ui/screens/reports/report_page_state.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Amounts are whole hundredths at two decimals, so 900000 is exported as 9000.00.
const Money kStatementsMoney(QStringLiteral("AED"), 2);

// The total is taken as given and not summed from the lines, so a section can be empty and still
// carry a figure. Without a compare argument the comparative total stays unset, which is not the
// same as a total of 0.
ReportSection statementsSection(const QString &title, std::vector<ReportLine> lines, qint64 total, std::optional<qint64> compare = std::nullopt)
{
    return {.title = title, .lines = std::move(lines), .total = total, .compareTotal = compare};
}

// The totals lead to a gross profit of 900000 - 300000 = 600000, an operating profit of 600000 -
// 100000 = 500000 and a net profit of 500000 - 5000 + 0 = 495000.
ProfitAndLoss statementsProfitAndLoss(bool compared)
{
    ProfitAndLoss report;
    report.span = DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31));
    // Only the compare span depends on the flag. The compare figures below are set either way, so
    // the one-column test also shows that the span, not the figures, decides whether there is a
    // second column.
    if (compared)
        report.compareSpan = DateSpan(QDate(2024, 1, 1), QDate(2024, 12, 31));
    Account sales;
    sales.id = QStringLiteral("acc-sales");
    report.revenue = statementsSection("Revenue", {{.label = "Sales", .amount = 900000, .compare = 700000, .account = sales}}, 900000, 700000);
    // No compare total: it counts as 0 in the comparative gross profit.
    report.costOfSales = statementsSection("Cost of sales", {{.label = "Materials", .amount = 300000}}, 300000);
    report.operatingExpenses = statementsSection("Operating expenses", {{.label = "Rent", .amount = 100000}}, 100000, 90000);
    // Empty, yet its total still counts in the net profit as reported.
    report.otherExpenses = statementsSection("Other expenses", {}, 5000);
    report.otherIncome = statementsSection("Other income", {}, 0);
    return report;
}

QStringList statementsLabels(const std::vector<StatementLine> &lines)
{
    QStringList labels;
    for (const StatementLine &line : lines)
        labels << line.label;
    return labels;
}

// The label must be among the lines, since the search result is dereferenced directly. The first
// match counts, and the reference lasts only as long as the vector it came from.
const StatementLine &statementsLine(const std::vector<StatementLine> &lines, const QString &label)
{
    return *std::ranges::find(lines, label, &StatementLine::label);
}

TEST(FinancialStatementsTest, ProfitAndLossDerivesItsProfitsAndLeavesEmptyOtherSectionsOut)
{
    const StatementContent content = profitAndLossStatement(statementsProfitAndLoss(true));
    EXPECT_EQ(statementsLabels(content.lines),
              (QStringList{"Revenue", "Sales", "Total revenue", "Cost of sales", "Materials", "Total cost of sales", "Gross profit",
                           "Operating expenses", "Rent", "Total operating expenses", "Operating profit", "Net profit"}));
    EXPECT_EQ(content.headings, (QStringList{"01/01/2025 – 31/12/2025", "01/01/2024 – 31/12/2024"}));
    // The comparative gross profit is 700000 - 0, because cost of sales has no compare total.
    const StatementLine &gross = statementsLine(content.lines, "Gross profit");
    EXPECT_EQ(gross.amount, 600000);
    EXPECT_EQ(gross.compare, 700000);
    EXPECT_EQ(statementsLine(content.lines, "Operating profit").amount, 500000);
    // Net profit closes the statement and takes in the 5000 of other expenses, although that
    // section is missing from the labels above.
    const StatementLine &net = content.lines.back();
    EXPECT_EQ(net.kind, StatementLineKind::grand);
    EXPECT_EQ(net.amount, 495000);
    // The account travels with the line that had one, while the section title made from the same
    // section has none.
    EXPECT_EQ(statementsLine(content.lines, "Sales").account->id, "acc-sales");
    EXPECT_FALSE(statementsLine(content.lines, "Revenue").account.has_value());

    const std::vector<AcCsvRow> rows = statementCsv(content.lines, kStatementsMoney, content.headings);
    EXPECT_EQ(rows.at(1), (AcCsvRow{"Revenue"}));
    EXPECT_EQ(rows.at(2), (AcCsvRow{"Sales", "9000.00", "7000.00"}));
    // A section's line without a comparative figure has two cells.
    EXPECT_EQ(rows.at(5), (AcCsvRow{"Materials", "3000.00"}));
}

TEST(FinancialStatementsTest, WithoutACompareSpanProfitAndLossHasOneColumnAndTwoCellRows)
{
    const StatementContent content = profitAndLossStatement(statementsProfitAndLoss(false));
    EXPECT_EQ(content.headings.size(), 1);
    const std::vector<AcCsvRow> rows = statementCsv(content.lines, kStatementsMoney, content.headings);
    // The heading row starts with a null cell above the labels, which keeps the dates over their
    // amounts.
    EXPECT_EQ(rows.front(), (AcCsvRow{QVariant(), "01/01/2025 – 31/12/2025"}));
    // Starts after the heading row. The bound is an upper one because a section title has a single
    // cell.
    for (std::size_t index = 1; index < rows.size(); ++index)
        EXPECT_LE(rows[index].size(), 2U) << index;
    EXPECT_EQ(rows.back(), (AcCsvRow{"Net profit", "4950.00"}));
}

TEST(FinancialStatementsTest, TheBalanceSheetWarnsOnlyWhenNetAssetsAndEquityDiffer)
{
    BalanceSheet sheet;
    sheet.asOf = QDate(2025, 12, 14);
    sheet.currentAssets = statementsSection("Current assets", {{.label = "Bank", .amount = 10001}}, 10001);
    sheet.fixedAssets = statementsSection("Fixed assets", {}, 5000);
    sheet.currentLiabilities = statementsSection("Current liabilities", {}, 3000);
    sheet.longTermLiabilities = statementsSection("Long-term liabilities", {}, 0);
    sheet.equity = statementsSection("Equity", {{.label = "Capital", .amount = 12000}}, 12000);
    // Net assets are 10001 + 5000 - 3000 - 0 = 12001 against an equity of 12000, so a single
    // hundredth is enough to bring the message.
    EXPECT_EQ(balanceSheetDifference(sheet, kStatementsMoney), "Net assets and equity differ by AED 0.01.");
    const StatementContent content = balanceSheetStatement(sheet);
    EXPECT_EQ(content.headings, QStringList{"As at 14/12/2025"});
    // Fixed assets have no lines, yet their 5000 is part of the total: 10001 + 5000 = 15001.
    EXPECT_EQ(statementsLine(content.lines, "Total assets").amount, 15001);
    EXPECT_EQ(statementsLine(content.lines, "Net assets").amount, 12001);
    EXPECT_EQ(content.lines.back().label, "Total equity");

    // One hundredth less makes both sides 12000, and the message is gone. The lines still add up
    // to 10001, so it is the section total that is compared.
    sheet.currentAssets.total = 10000;
    EXPECT_EQ(balanceSheetDifference(sheet, kStatementsMoney), std::nullopt);
}

TEST(FinancialStatementsTest, TheCashFlowClosesOnTheServersFigure)
{
    CashFlowStatement flow;
    flow.span = DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31));
    flow.openingCash = 1000;
    // Deliberately out of step with the rest: 1000 opening cash plus a net change of 4000 would
    // give 5000. The last check can therefore tell the given figure from a computed one.
    flow.closingCash = 9999;
    flow.operating = {{"Receipts from customers", 5000}, {"Payments to suppliers", -2000}};
    flow.financing = {{"Owner's capital", 1000}};
    const StatementContent content = cashFlowStatement(flow);
    // Investing activities has no entries but keeps its title and net line, unlike the empty other
    // sections of the profit and loss.
    EXPECT_EQ(statementsLabels(content.lines),
              (QStringList{"Opening cash and bank", "Operating activities", "Receipts from customers", "Payments to suppliers",
                           "Net cash from operating activities", "Investing activities", "Net cash from investing activities",
                           "Financing activities", "Owner's capital", "Net cash from financing activities", "Net change in cash",
                           "Closing cash and bank"}));
    EXPECT_EQ(statementsLine(content.lines, "Net cash from operating activities").amount, 3000);
    // Operating 5000 - 2000 = 3000, investing 0 and financing 1000 make 4000.
    EXPECT_EQ(statementsLine(content.lines, "Net change in cash").amount, 4000);
    EXPECT_EQ(content.lines.back().amount, 9999);
}

TEST(FinancialStatementsTest, TheTrialBalanceExportCarriesZerosAndLeavesTheNoteOut)
{
    TrialBalance balance;
    Account bank;
    bank.code = QStringLiteral("1100");
    bank.name = QStringLiteral("Bank");
    // The debit of 0 must come out as 0.00 and not as a blank cell, and the note must not appear
    // in any cell.
    balance.rows = {{.account = bank, .debit = 0, .credit = 2500, .note = QStringLiteral("overdrawn")}};
    EXPECT_EQ(trialBalanceCsv(balance, kStatementsMoney),
              (std::vector<AcCsvRow>{{"Code", "Account", "Debit", "Credit"}, {"1100", "Bank", "0.00", "25.00"}, {QVariant(), "Total", "0.00", "25.00"}}));
}

TEST(ReportPageStateTest, ThePerLabelGroupsWholeUnitsAndTheSpanStopsAtToday)
{
    // The amount is in whole units here, not hundredths: 1000 reads AED 1,000.
    EXPECT_EQ(reportPerLabel(1000, "AED"), "AED 1,000");
    EXPECT_EQ(reportPerLabel(100000, "AED"), "AED 100,000");
    EXPECT_EQ(reportPerLabel(100, "USD"), "USD 100");
    const QDate today(2025, 12, 14);
    const DateSpan year(QDate(2025, 1, 1), QDate(2025, 12, 31));
    // Only a span that contains today is cut short. One that lies wholly ahead or wholly behind
    // comes back unchanged, as the next two cases show.
    EXPECT_EQ(reportSpanToDate(year, today), DateSpan(QDate(2025, 1, 1), today));
    const DateSpan future(QDate(2026, 1, 1), QDate(2026, 12, 31));
    EXPECT_EQ(reportSpanToDate(future, today), future);
    const DateSpan past(QDate(2024, 1, 1), QDate(2024, 12, 31));
    EXPECT_EQ(reportSpanToDate(past, today), past);
}

} // namespace
} // namespace oz::accounting
