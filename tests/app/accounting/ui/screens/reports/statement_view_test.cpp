/*
 * Tests the statement view on its own and the trial balance's table, CSV and footer, with long
 * inputs where size matters. The view tests need no books: they build lines in memory, paint the
 * widget and send it mouse moves. The trial balance test runs the whole page over the loopback
 * books, then feeds the same reply straight to the footer function, once out of balance and once
 * balanced.
 */
#include "accounting/src/ui/screens/reports/financial_statements.h"
#include "accounting/src/ui/screens/reports/statement_view.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "tests/app/accounting/ui/screens/reports/reports_data.h"
#include "tests/app/screens/testing/painted_texts.h"

#include <QMouseEvent>

namespace oz::accounting::reports_test {
namespace {

std::vector<StatementLine> statementViewLines(int count)
{
    Account rent;
    rent.id = QStringLiteral("acc-rent");
    std::vector<StatementLine> lines{{.label = "Operating expenses", .kind = StatementLineKind::heading}};
    for (int index = 0; index < count; ++index)
        lines.push_back({.label = QStringLiteral("Line %1").arg(index), .amount = index * 100, .account = index % 2 ? std::optional(rent) : std::nullopt});
    lines.push_back({.label = "Net profit", .amount = 1, .kind = StatementLineKind::grand});
    return lines;
}

TEST(StatementViewTest, ALongStatementPaintsOnlyTheRowsInViewAndOnlyAccountRowsReact)
{
    StatementView view(statementViewLines(2000), Money(QStringLiteral("AED"), 2), {QStringLiteral("2025")});
    view.resize(800, 400);
    view.show();
    (void)view.grab();
    // The grab forces a paint, so the count is filled in. The wide range leaves room for differing
    // row heights, yet is far below the 2,002 lines that painting everything would give.
    EXPECT_GT(view.paintedLines(), 5);
    EXPECT_LT(view.paintedLines(), 20);
    // The heading line and a line without an account never hover.
    const auto hoverAt = [&view](const QString &label) {
        // Finds the row by the text it painted, not by a computed height, so the label has to be
        // in view and spelled as painted: the heading is in capitals.
        const std::optional<QRectF> room = oz::test::paintedRoom(view.viewport(), label);
        EXPECT_TRUE(room) << label.toStdString();
        const QPoint point = room ? room->center().toPoint() : QPoint();
        QMouseEvent move(QEvent::MouseMove, point, view.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the move before it returns, so hoveredLine can be read at once.
        QCoreApplication::sendEvent(view.viewport(), &move);
        return view.hoveredLine();
    };
    EXPECT_EQ(hoverAt(QStringLiteral("OPERATING EXPENSES")), std::nullopt);
    EXPECT_EQ(hoverAt(QStringLiteral("Line 0")), std::nullopt);
    EXPECT_EQ(hoverAt(QStringLiteral("Line 1")), 2);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST(StatementViewTest, ATrialBalanceOfManyAccountsWritesEveryAccountBetweenItsHeaderAndTotal)
{
    TrialBalance balance;
    for (int index = 0; index < 5000; ++index) {
        Account account;
        account.id = QStringLiteral("acc-%1").arg(index);
        account.code = QString::number(10000 + index);
        account.name = QStringLiteral("Account %1").arg(index);
        balance.rows.push_back({.account = account, .debit = index, .credit = 0});
    }
    const std::vector<AcCsvRow> rows = trialBalanceCsv(balance, Money(QStringLiteral("AED"), 2));
    // 5,000 accounts plus the header and the total row: a long ledger must not be cut short in the
    // export.
    EXPECT_EQ(rows.size(), 5002U);
}

// Adds nothing to the fixture; it gives the test a suite name of its own, since tests of one
// googletest suite have to share a fixture class and StatementViewTest uses none.
class TrialBalanceReportTest : public ReportsFixture
{
};

TEST_F(TrialBalanceReportTest, TheFooterSaysWhetherTheBooksBalanceAndZeroCellsStayEmpty)
{
    // One extra minor unit of credit is the smallest possible difference, so it shows that the
    // footer allows no tolerance.
    books.answer(QStringLiteral("reports.trialBalance"), trialBalanceReply(1));
    ReportPage *page = openReport(FinancialReport::trialBalance);
    ASSERT_TRUE(waitForRows(page));
    auto *table = page->frame()->findChild<AcTableView *>(QStringLiteral("trialBalanceTable"));
    ASSERT_NE(table, nullptr);
    // The four accounts only; the totals are in the footer and are not counted as a record.
    EXPECT_EQ(table->countLine(), "4 records");
    // No debit: an empty cell, not a dash or a zero.
    const AcCell credit = table->shownCells(0).at(3);
    EXPECT_EQ(credit.kind, AcCellKind::text);
    EXPECT_EQ(credit.content, "");
    const AcTableFooter footer = trialBalanceFooter(TrialBalance::fromJson(tk::Json::parse(trialBalanceReply(1).toStdString())),
                                                    Money(QStringLiteral("AED"), 2));
    EXPECT_EQ(footer.cells.at(1)->content, "Out of balance");
    EXPECT_EQ(footer.cells.at(1)->tone, AcTone::negative);
    const AcTableFooter balanced = trialBalanceFooter(TrialBalance::fromJson(tk::Json::parse(trialBalanceReply().toStdString())),
                                                      Money(QStringLiteral("AED"), 2));
    EXPECT_EQ(balanced.cells.at(1)->content, "Balanced");
    EXPECT_EQ(balanced.cells.at(1)->tone, AcTone::positive);
    // The CSV writes 0.00 where the table leaves the cell empty. Amounts are in major units:
    // 8,520,000 becomes 85200.00.
    EXPECT_EQ(page->csvRows()->at(1), (AcCsvRow{"1100", "Bank Current", "85200.00", "0.00"}));
    // Row 0 is the header, so the third account is at 3. Its credit of 2,150,000 plus the extra 1
    // comes out as 21500.01.
    EXPECT_EQ(page->csvRows()->at(3), (AcCsvRow{"2100", "Trade payables", "0.00", "21500.01"}));
    EXPECT_TRUE(page->exportButton()->isEnabled());
}

} // namespace
} // namespace oz::accounting::reports_test
