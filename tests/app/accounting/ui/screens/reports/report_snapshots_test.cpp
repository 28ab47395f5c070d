/*
 * Opens the reports section's hub and report pages and takes pictures of them, at desktop width in
 * both looks and at phone width in the light one. Replies are set on the loopback books first;
 * then a page is opened, its rows are awaited, the picture is taken and the page is popped before
 * the next one. The tests share the fixture's `navigator`, `section` and `hub`, and clear `hub`
 * when they pop it from the navigator. The checks cover loading, settling and getting a picture,
 * not the figures shown.
 */
#include "accounting/src/ui/kit/charts/cost_ratio_chart.h"
#include "accounting/src/ui/kit/charts/sales_split_bar.h"
#include "accounting/src/ui/screens/reports/stock_report.h"
#include "tests/app/accounting/ui/kit/charts/chart_test_support.h"
#include "tests/app/accounting/ui/screens/reports/derived_reports_data.h"
#include "tests/app/accounting/ui/screens/reports/reports_data.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::reports_test {
namespace {

class ReportSnapshotsTest : public ReportsFixture
{
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        // Set before a test opens anything, so that a statement's first request already finds its
        // reply. The derived reports have no reply here: tests that open them call
        // serveDerivedReports first.
        books.answer(QStringLiteral("reports.profitAndLoss"), profitAndLossReply());
        books.answer(QStringLiteral("reports.balanceSheet"), balanceSheetReply());
        books.answer(QStringLiteral("reports.trialBalance"), trialBalanceReply());
    }

    // The width only goes into the picture's name, as in accounting/reports/hub_1280_dark. The
    // real size is set when the hub is shown, so callers have to pass the same number to both.
    void shoot(const QString &name, bool dark, int width)
    {
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/reports/") + name + QLatin1Char('_') + QString::number(width) +
                             (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, path).isEmpty());
    }

    // Once its rows are in and `settled` holds: charts that grow into place have grown.
    void shootReport(FinancialReport report, const QString &name, bool dark, int width,
                     const std::function<bool(const ReportPage *)> &settled = {})
    {
        // openReport uses the width only when it has to open the hub itself; with a hub already
        // open, the page is pushed on it as it stands.
        ReportPage *page = openReport(report, width);
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void; a failure ends the helper, not the calling test.
        ASSERT_TRUE(waitForRows(page));
        if (settled) {
            // Rows can be in while charts are still growing, so waitForRows alone is not enough
            // for a page that animates.
            ASSERT_TRUE(oz::test::waitUntil([&] { return settled(page); }, 5000));
        }
        shoot(name, dark, width);
        // Back to the hub, so that the next report is pushed from there and not on top of this
        // one.
        section->pop();
        oz::test::runUntilIdle();
    }
};

TEST_F(ReportSnapshotsTest, TheHubAndTheStatementsOnADesktop)
{
    for (const bool dark : {false, true}) {
        // Made before the hub, so that the hub and its pages are built under the chosen look, and
        // held until the end of the pass, after the hub has been popped.
        oz::test::PlatformLookScope scope(dark);
        openHub(1280);
        // The hub's own picture needs its links. shootReport waits for rows by itself, but shoot
        // does not wait for any content.
        ASSERT_TRUE(oz::test::waitUntil([this] { return hub->findChild<QWidget *>(QStringLiteral("reportLink")) != nullptr; }, 5000));
        shoot(QStringLiteral("hub"), dark, 1280);
        shootReport(FinancialReport::profitAndLoss, QStringLiteral("profit_and_loss"), dark, 1280);
        shootReport(FinancialReport::balanceSheet, QStringLiteral("balance_sheet"), dark, 1280);
        shootReport(FinancialReport::trialBalance, QStringLiteral("trial_balance"), dark, 1280);
        navigator.pop();
        // openReport takes a null hub as the sign to open a new one, so the pointer must not
        // outlive the hub's place in the navigator.
        hub = nullptr;
        oz::test::runUntilIdle();
    }
}

TEST_F(ReportSnapshotsTest, AStatementOnAPhone)
{
    // No hub is open yet, so openReport opens one at 390 and the page gets the phone width from
    // it.
    shootReport(FinancialReport::profitAndLoss, QStringLiteral("profit_and_loss"), false, 390);
}

// The split bar and the month chart have grown, and the projects are in.
bool expenseReportSettled(const ReportPage *page)
{
    // Looked up anew on each poll, since the widgets may not exist on the first ones; the null
    // checks in the return keep `grown` from being called without a chart.
    const auto *bar = page->frame()->findChild<SalesSplitBar *>();
    const auto *chart = page->frame()->findChild<CostRatioChart *>();
    return bar && chart_test::grown(*bar) && chart && chart_test::grown(*chart) &&
           page->frame()->findChild<QWidget *>(QStringLiteral("projectsPerSalesTable"));
}

// Ageing with warnings in the old bands, stock a few fils off the ledger, and a year of sales
// with two projects.
void serveDerivedReports(test::BooksPeer &books)
{
    // The amounts are spread to show different rows: one contact with gaps between its bands, one
    // with only the last band filled, and one with two bands apart.
    books.answer(QStringLiteral("reports.aged"),
                 agedReply({{.contactId = "c1", .contactName = "Gulf Print Co", .buckets = {1250000, 340000, 0, 185000, 0}},
                            {.contactId = "c2", .contactName = "Marina Events LLC", .buckets = {0, 0, 0, 0, 920000}},
                            {.contactId = "c3", .contactName = "Desert Signs Trading", .buckets = {480000, 0, 126050, 0, 0}}}));
    const std::vector<StockValuationRow> stock{{.product = stockProduct("VIN-GL-137", "Gloss vinyl 137 cm", "m2", 1250.4), .onHand = 412.5},
                                               {.product = stockProduct("INK-CY-1L", "Eco-solvent ink, cyan", "l", 8733.3), .onHand = 18},
                                               {.product = stockProduct("FRM-A1", "Snap frame A1", "pcs", 4500), .onHand = 36}};
    books.answer(QStringLiteral("reports.stockValuation"), stockReply(stock));
    // Derived from the same rows as the valuation, so the ledger stays 412 minor units (4.12)
    // above the stock total even when the rows change.
    books.answer(QStringLiteral("reports.inventoryLedgerBalance"), QByteArray::number(stockTotal(stock) + 412));
    ExpensePerSales year;
    year.revenue = 54550000;
    year.costOfSales = 18400000;
    year.expenses = 9200000;
    // The accounts add up to the totals above: 12,600,000 + 5,800,000 = 18,400,000 for cost of
    // sales, and 7,200,000 + 2,000,000 = 9,200,000 for expenses. Change both together.
    year.accounts = {{expenseAccount("5000", "Vinyl and substrates", AccountSubtype::costOfSales), 12600000},
                     {expenseAccount("5100", "Installation labour", AccountSubtype::costOfSales), 5800000},
                     {expenseAccount("6100", "Rent", AccountSubtype::operatingExpense), 7200000},
                     {expenseAccount("6300", "Bank charges", AccountSubtype::otherExpense), 2000000}};
    for (int month = 1; month <= 12; ++month) {
        const QDate start(2025, month, 1);
        // August has no sales, which gives the month chart a month whose cost has nothing to be
        // divided by. The others vary with the remainder: January gets 3,400,000, April 4,600,000
        // and May 3,000,000.
        const qint64 sales = month == 8 ? 0 : 3000000 + 400000 * (month % 5);
        year.months.push_back({.span = DateSpan(start, start.addMonths(1).addDays(-1)),
                               .revenue = sales,
                               .costOfSales = sales * (30 + month * 3) / 100,
                               .expenses = 700000});
    }
    books.answer(QStringLiteral("reports.expensePerSales"), expenseReply(year));
    books.answer(QStringLiteral("reports.projectFinancials"),
                 projectsReply({{"p1", projectFigures("PRJ-014", "Dubai Mall wayfinding", 18200000, 9100000, 2400000)},
                                {"p2", projectFigures("PRJ-021", "Marina shop fronts", 9600000, 3100000, 900000)},
                                {"p3", projectFigures("PRJ-030", "Expo pavilion wrap", 0, 1250000, 0)}}));
}

TEST_F(ReportSnapshotsTest, TheAgedStockAndExpenseReportsOnADesktop)
{
    serveDerivedReports(books);
    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope scope(dark);
        openHub(1280);
        shootReport(FinancialReport::agedReceivables, QStringLiteral("aged_receivables"), dark, 1280);
        shootReport(FinancialReport::stockValuation, QStringLiteral("stock_valuation"), dark, 1280);
        // Only this report is given a settled check, as it has charts that grow and a projects
        // table that may come after the rows.
        shootReport(FinancialReport::expensePerSales, QStringLiteral("expense_per_sales"), dark, 1280, expenseReportSettled);
        navigator.pop();
        hub = nullptr;
        oz::test::runUntilIdle();
    }
}

TEST_F(ReportSnapshotsTest, TheExpenseReportOnAPhone)
{
    // Has to come before shootReport, which opens the hub and the page and so sends the requests.
    serveDerivedReports(books);
    shootReport(FinancialReport::expensePerSales, QStringLiteral("expense_per_sales"), false, 390, expenseReportSettled);
}

} // namespace
} // namespace oz::accounting::reports_test
