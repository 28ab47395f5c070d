/*
 * Checks the aged receivables, aged payables and stock valuation reports, partly through pages
 * opened against scripted server replies and partly by calling the figure functions directly. A
 * page test sets its answers before it opens the report, then waits for the rows before it reads
 * table cells, labels or export rows. Amounts are whole minor units, so 50000 shows as 500.00. The
 * replies are built from the same row structs that the figure functions take, so one set of rows
 * can serve both kinds of check.
 */
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_table_view.h"
#include "accounting/src/ui/screens/reports/aged_report.h"
#include "accounting/src/ui/screens/reports/stock_report.h"
#include "components/screen_placeholder.h"
#include "tests/app/accounting/ui/screens/reports/derived_reports_data.h"
#include "tests/app/accounting/ui/screens/reports/reports_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QListView>

namespace oz::accounting::reports_test {
namespace {


// Buckets run from current to 90+ days. The rows cover a debt in the oldest band alone, one spread
// over bands that warn and bands that don't, and a row with an empty contactId. Tests address them
// by index, so their order matters.
const std::vector<AgedRow> kAgedRows{
    {.contactId = "c-old", .contactName = "Old Debts LLC", .buckets = {0, 0, 0, 0, 50000}},
    {.contactId = "c-mixed", .contactName = "Gulf Print Co", .buckets = {10000, 2500, 0, 20000, 0}},
    {.contactId = "", .contactName = "Walk-in customers", .buckets = {0, 5000, 0, 0, 0}},
};

class AgedStockReportsTest : public ReportsFixture
{
protected:
    // Gives null when the frame holds no table of that name, so the tests that read cells assert
    // on the result first.
    [[nodiscard]] static AcTableView *tableOf(const ReportPage *page, const QString &name)
    {
        return page->frame()->findChild<AcTableView *>(name);
    }

    // Wants an exact match on a visible label, so an empty-state text that exists but is hidden
    // doesn't count.
    [[nodiscard]] static bool showsLabel(const QWidget *view, const QString &text)
    {
        const QList<QLabel *> labels = view->findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(), [&](const QLabel *label) { return label->text() == text && label->isVisible(); });
    }

    void clickRow(AcTableView *table, int row) const
    {
        // The press goes to the body's viewport, the widget that takes a Qt view's mouse events,
        // and not to the table itself.
        QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(row).center());
    }
};

TEST_F(AgedStockReportsTest, AgedReceivablesAskForTheDayAndWarnOnlyInTheOldestBands)
{
    books.answer(QStringLiteral("reports.aged"), agedReply(kAgedRows));
    ReportPage *page = openReport(FinancialReport::agedReceivables);
    ASSERT_TRUE(waitForRows(page));
    // Both aged reports share one endpoint and differ by the receivables flag. The day goes out as
    // a number, 20251214 for 14 December 2025.
    EXPECT_EQ(lastBody(QStringLiteral("reports.aged")).dump(), R"({"receivables":true,"asOf":20251214})");
    AcTableView *table = tableOf(page, QStringLiteral("agedTable"));
    ASSERT_NE(table, nullptr);

    // Seven cells: the contact, five buckets and the total. A bucket at index n of the row data
    // therefore sits in cell n + 1, and a zero bucket draws a muted dash.
    const std::vector<AcCell> onlyOld = table->shownCells(0);
    ASSERT_EQ(onlyOld.size(), 7u);
    for (int bucket = 1; bucket <= 4; ++bucket) {
        EXPECT_EQ(onlyOld[bucket].kind, AcCellKind::muted) << bucket;
        EXPECT_EQ(onlyOld[bucket].content, "–") << bucket;
    }
    EXPECT_EQ(onlyOld[5].content, "500.00");
    EXPECT_TRUE(onlyOld[5].negative) << "90+ days warns";
    EXPECT_TRUE(onlyOld[6].semibold);

    // 10000 + 2500 + 20000 makes the total of 325.00. Cells 1 and 2 hold amounts yet don't warn,
    // while cell 4 does; cell 3 is a zero bucket.
    const std::vector<AcCell> mixed = table->shownCells(1);
    EXPECT_FALSE(mixed[1].negative) << "current";
    EXPECT_FALSE(mixed[2].negative) << "1–30 days";
    EXPECT_TRUE(mixed[4].negative) << "61–90 days";
    EXPECT_EQ(mixed[6].content, "325.00");

    // The footer sums each column over the three rows; the grand total is 50000 + 32500 + 5000 =
    // 87500.
    const AcTableFooter footer = agedFooter(kAgedRows, kReportsMoney);
    ASSERT_EQ(footer.cells.size(), 7u);
    EXPECT_EQ(footer.cells[0]->content, "Total");
    EXPECT_EQ(footer.cells[4]->content, "200.00");
    EXPECT_EQ(footer.cells[5]->content, "500.00");
    EXPECT_EQ(footer.cells[6]->content, "875.00");
    // Reads each cell without testing the optional first, so the footer must fill all seven.
    EXPECT_TRUE(std::none_of(footer.cells.begin(), footer.cells.end(), [](const std::optional<AcCell> &cell) { return cell->negative; }))
        << "the footer never warns";

    // Zero bands are exported as 0.00, not as the table's dash.
    const std::vector<AcCsvRow> csv = *page->csvRows();
    ASSERT_EQ(csv.size(), 4u) << "a header and the rows, no total";
    EXPECT_EQ(csv.front(), (AcCsvRow{"Contact", "Current", "1–30 days", "31–60 days", "61–90 days", "90+ days", "Total"}));
    EXPECT_EQ(csv[2], (AcCsvRow{"Gulf Print Co", "100.00", "25.00", "0.00", "200.00", "0.00", "325.00"}));
}

TEST_F(AgedStockReportsTest, AnAgedRowOpensItsContactUnlessItHasNone)
{
    books.answer(QStringLiteral("reports.aged"), agedReply(kAgedRows));
    ReportPage *page = openReport(FinancialReport::agedReceivables);
    ASSERT_TRUE(waitForRows(page));
    // The page draws its table anew as the books' other lists arrive: each click finds it afresh.
    oz::test::runUntilIdle();
    // The row without a contact has to go first: clicking row 0 leaves this page, and staying put
    // could no longer be checked.
    clickRow(tableOf(page, QStringLiteral("agedTable")), 2);
    // Gives a wrong navigation time to happen; otherwise the check below could pass too early.
    oz::test::runUntilIdle();
    EXPECT_EQ(section->currentPage(), page) << "a row without a contact stays put";
    clickRow(tableOf(page, QStringLiteral("agedTable")), 0);
    const auto *opened = qobject_cast<const ScreenPlaceholder *>(section->currentPage());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->title(), acLinkTitle(AcLink::contact));
}

TEST_F(AgedStockReportsTest, EachAgedReportSaysWhenNobodyOwesAnything)
{
    books.answer(QStringLiteral("reports.aged"), "[]");
    // An empty list still counts as a loaded report: it shows the text for its side and exports
    // the header alone. Receivables come last because the check after the loop reads the latest
    // request.
    for (const auto &[report, text] : {std::pair{FinancialReport::agedPayables, QStringLiteral("You don't owe anything")},
                                       std::pair{FinancialReport::agedReceivables, QStringLiteral("Nobody owes you anything")}}) {
        SCOPED_TRACE(text.toStdString());
        ReportPage *page = openReport(report);
        ASSERT_TRUE(waitForRows(page));
        EXPECT_TRUE(oz::test::waitUntil([&] { return showsLabel(page->frame(), text); }, 2000));
        EXPECT_EQ(page->csvRows()->size(), 1u);
    }
    EXPECT_EQ(lastBody(QStringLiteral("reports.aged"))["receivables"], true);
}

TEST_F(AgedStockReportsTest, AStockValueIsRoundedHalfAwayFromZero)
{
    struct Case {
        double onHand;
        double averageCost;
        qint64 value;
    };
    // The value is quantity times average cost: 2.5 x 33.3 = 83.25 gives 83, and 3 x 912.5 =
    // 2737.5 gives 2738. The -1.5 case tells this rule from rounding halves up, which would give
    // -1.
    for (const Case &c : {Case{2.5, 33.3, 83}, Case{1.5, 1, 2}, Case{-1.5, 1, -2}, Case{3, 912.5, 2738}}) {
        SCOPED_TRACE(testing::Message() << c.onHand << " x " << c.averageCost);
        EXPECT_EQ(stockRowValue({.product = stockProduct("S", "Item", "pcs", c.averageCost), .onHand = c.onHand}), c.value);
    }
}

TEST_F(AgedStockReportsTest, TheReconciliationAllowsOneMinorUnitARow)
{
    const std::vector<StockValuationRow> rows{{.product = stockProduct("A", "Vinyl", "m2", 100), .onHand = 2},
                                              {.product = stockProduct("B", "Ink", "l", 33.3), .onHand = 2.5},
                                              {.product = stockProduct("C", "Frames", "pcs", 1), .onHand = 1.5}};
    // The rows are rounded before they are added: 83.25 counts as 83 and 1.5 as 2, which makes
    // 285.
    const qint64 total = 200 + 83 + 2;
    ASSERT_EQ(stockTotal(rows), total);
    struct Case {
        qint64 ledger;
        StockReconciliation shown;
    };
    // Three rows allow 3 minor units either way, so ledgers of 288 and 282 pass and 289 doesn't.
    // The difference is the ledger less the rows, hence the minus sign at 282. Past the allowance
    // the wording stays the same and just the flag changes.
    const std::vector<Case> cases{
        {total + 3, {"Inventory account balance AED 2.88 – difference AED 0.03 (rounding on average cost)", true}},
        {total - 3, {"Inventory account balance AED 2.82 – difference -AED 0.03 (rounding on average cost)", true}},
        {total + 4, {"Inventory account balance AED 2.89 – difference AED 0.04 (rounding on average cost)", false}},
        {total, {"Inventory account balance AED 2.85 – matches", true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ledger);
        EXPECT_EQ(stockReconciliation(c.ledger, rows, kReportsMoney), c.shown);
    }
}

TEST_F(AgedStockReportsTest, StockValuationShowsTheLedgerLineAndExportsTheUnitApart)
{
    const std::vector<StockValuationRow> rows{{.product = stockProduct("VIN-1", "Gloss vinyl", "m2", 1250.4), .onHand = 12.5},
                                              {.product = stockProduct("INK-2", "Cyan ink", "l", 33.3), .onHand = 2.5}};
    books.answer(QStringLiteral("reports.stockValuation"), stockReply(rows));
    // 12.5 x 1250.4 = 15630 and 2.5 x 33.3 rounds to 83, so the rows total 15713 and the ledger
    // answers 15720. A gap of 7 is over the 2 that two rows allow, which brings up the warning.
    books.answer(QStringLiteral("reports.inventoryLedgerBalance"), QByteArray::number(stockTotal(rows) + 7));
    ReportPage *page = openReport(FinancialReport::stockValuation);
    ASSERT_TRUE(waitForRows(page));
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->frame()->findChild<QWidget *>(QStringLiteral("stockReconciliationWarning")); }, 5000));
    const auto *line = page->frame()->findChild<QLabel *>(QStringLiteral("stockReconciliationText"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "Inventory account balance AED 157.20 – difference AED 0.07 (rounding on average cost)");
    AcTableView *table = tableOf(page, QStringLiteral("stockTable"));
    ASSERT_NE(table, nullptr);
    const std::vector<AcCell> vinyl = table->shownCells(0);
    EXPECT_EQ(vinyl[2].content, "12.5 m2");
    EXPECT_EQ(vinyl[3].content, "12.50");
    EXPECT_EQ(vinyl[4].content, "156.30");
    const std::vector<AcCsvRow> csv = *page->csvRows();
    ASSERT_EQ(csv.size(), 3u);
    EXPECT_EQ(csv[0], (AcCsvRow{"SKU", "Item", "On hand", "Unit", "Average cost", "Value"}));
    EXPECT_EQ(csv[1], (AcCsvRow{"VIN-1", "Gloss vinyl", "12.5", "m2", "12.50", "156.30"}));
}

TEST_F(AgedStockReportsTest, AFailedLedgerBalanceLeavesTheTableWithoutTheLine)
{
    books.answer(QStringLiteral("reports.stockValuation"), stockReply({{.product = stockProduct("A", "Vinyl", "m2", 100), .onHand = 2}}));
    books.refuse(QStringLiteral("reports.inventoryLedgerBalance"), "The ledger is being rebuilt");
    ReportPage *page = openReport(FinancialReport::stockValuation);
    ASSERT_TRUE(waitForRows(page));
    // The missing line proves something only once the balance was asked for and its refusal
    // handled, as the line is also absent before any answer arrives.
    ASSERT_TRUE(oz::test::waitUntil([this] {
        return std::any_of(books.server.requests().begin(), books.server.requests().end(), [](const oz::test::RecordedRequest &request) {
            return request.path.endsWith(QStringLiteral("reports.inventoryLedgerBalance"));
        });
    }, 5000));
    oz::test::runUntilIdle();
    EXPECT_NE(tableOf(page, QStringLiteral("stockTable")), nullptr);
    EXPECT_EQ(page->frame()->findChild<QWidget *>(QStringLiteral("stockReconciliation")), nullptr);
    EXPECT_TRUE(page->exportButton()->isEnabled());
}

} // namespace
} // namespace oz::accounting::reports_test
