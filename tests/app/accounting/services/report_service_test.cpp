/*
 * Tests the report service end to end over a fake HTTP server: a call goes through the books
 * client to the server, which looks up a scripted reply by path, and the test checks the request
 * sent, the decoded report or the failure. Small helpers assemble reply JSON from text fragments,
 * so a test can vary one key and keep the rest. Alongside these, plain tests check figures derived
 * without a server, such as ratios, margins and fiscal year labels. Amounts decode to whole minor
 * units with fractions dropped, while quantities and average costs keep theirs.
 */
#include "accounting/src/services/report_service.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/services/books.h"
#include "tests/app/accounting/services/books_rpc_fixture.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include <QHash>

#include <gtest/gtest.h>

#include <functional>

namespace oz::accounting {
namespace {

using oz::test::FakeServer;
using oz::test::RecordedRequest;
using oz::test::ScriptedReply;
using oz::test::waitForTask;

// Kept at namespace scope so that the lambdas in the tables can use it without capturing anything.
const DateSpan kMarch(QDate(2025, 3, 1), QDate(2025, 3, 31));

// A whole object, spliced into replies wherever an account is expected. Its null keys are ones the
// decoder accepts as unset.
const std::string kAccount = R"({"id":"a1","code":"1200","name":"Bank","type":"asset","subtype":"bank",)"
                             R"("systemRole":null,"description":null,"defaultTaxCodeId":null,"isActive":true,)"
                             R"("createdAt":20240101})";
const std::string kProject = R"({"id":"p1","code":"PRJ-1","name":"Shop front","contactId":null,"status":"active",)"
                             R"("startDate":20240101,"endDate":null,"budgetRevenueMinor":0,"budgetCostMinor":0,)"
                             R"("description":null,"reference":null,"createdAt":20240101})";
// The average cost has a fraction of a minor unit, which the stock valuation test expects to
// survive decoding.
const std::string kProduct = R"({"id":"pr1","sku":"BAN-1","name":"Banner","description":null,"kind":"stock",)"
                             R"("unit":"m2","salePriceMinor":2500,"purchasePriceMinor":900,"salesAccountId":null,)"
                             R"("purchaseAccountId":null,"salesTaxCodeId":null,"purchaseTaxCodeId":null,)"
                             R"("reorderLevel":5,"reorderQuantity":10,"averageCost":912.5,"barcode":null,)"
                             R"("isActive":true,"createdAt":20240101})";

// Without a comparison total the key is left out altogether rather than sent as null. The title is
// inserted unescaped, so it must not contain quotes or backslashes.
std::string section(const std::string &title, qint64 total, std::optional<qint64> compareTotal = std::nullopt)
{
    std::string text = R"({"title":")" + title + R"(","lines":[],"total":)" + std::to_string(total);
    if (compareTotal)
        text += R"(,"compareTotal":)" + std::to_string(*compareTotal);
    return text + "}";
}

// The other four sections are fixed at 120000 + 80000 - 50000 - 30000, that is net assets of
// 120000. The sheet balances when equity is exactly that.
std::string balanceSheetJson(qint64 equity)
{
    return R"({"asOf":20250331,"currentAssets":)" + section("Current assets", 120000) + R"(,"fixedAssets":)"
        + section("Fixed assets", 80000) + R"(,"currentLiabilities":)" + section("Current liabilities", 50000)
        + R"(,"longTermLiabilities":)" + section("Long-term liabilities", 30000) + R"(,"equity":)"
        + section("Equity", equity) + "}";
}

// The argument is spliced in between two keys, so it must be empty or a complete "compareSpan"
// entry with its trailing comma. The comparison totals are in the sections either way, which lets
// a test tell whether the span or the totals switch the comparison on.
std::string profitAndLossJson(const std::string &compareSpan)
{
    return R"({"span":{"start":20250301,"end":20250331},)" + compareSpan + R"("revenue":)"
        + section("Revenue", 100000, 90000) + R"(,"costOfSales":)" + section("Cost of sales", 40000, 30000)
        + R"(,"operatingExpenses":)" + section("Operating expenses", 20000) + R"(,"otherIncome":)"
        + section("Other income", 5000, 1000) + R"(,"otherExpenses":)" + section("Other expenses", 2000, 500) + "}";
}

// Changes are appended at the end of the object, so they must begin with a comma. A key given
// again there replaces the earlier one when decoded, which is how tests alter a single field of an
// otherwise valid line.
std::string journalLineJson(const std::string &changes = {})
{
    return R"({"entryId":"e1","number":"JE-0012","date":20250314,"memo":"Office rent","source":"manual",)"
           R"("status":"posted","reversalOfId":null,"createdBy":"dana","lineId":"l1","accountId":"a1",)"
           R"("accountCode":"6100","accountName":"Rent","accountType":"expense","description":null,)"
           R"("debitMinor":1050.9,"creditMinor":0,"taxMinor":50,"contactId":null,"contactName":null,)"
           R"("projectId":null,"projectCode":null,"projectName":null,"taxCode":"S")"
        + changes + "}";
}

// Turns a task of some result type into one without a result, so that calls returning different
// reports fit one function type in the tables. The task is taken by value because the coroutine
// must own it after the caller's lambda has returned. A failure still comes out of the co_await.
template<class T>
QCoro::Task<> discarded(QCoro::Task<T> task)
{
    (void)co_await task;
}

// Runs a real Books object against a local fake server. The members are built in the order they
// are declared, and that order matters: the session takes its base URL from the server, and the
// books take their URL and token from the session.
class ReportServiceTest : public testing::Test
{
protected:
    ReportServiceTest()
    {
        // The lookup happens when a request arrives, so replies scripted after construction are
        // found. A path that has no reply gets a 404 with a message, which the last test relies
        // on.
        server.setFallback([this](const RecordedRequest &request) {
            return m_replies.value(request.path, ScriptedReply::json(404, R"({"message":"No such report."})"));
        });
    }

    // From now on `operation` answers with `result`.
    void answer(const char *operation, const std::string &result)
    {
        // Inserting under the same path replaces the previous reply, so a test can script one
        // operation several times in turn. The result is pasted in as raw JSON and has to be valid
        // by itself.
        m_replies.insert(QStringLiteral("/accounting/rpc/") + QLatin1String(operation),
                         ScriptedReply::json(200, QByteArray::fromStdString(R"({"result":)" + result + "}")));
    }

    template<class T>
    T run(QCoro::Task<T> task)
    {
        // Blocks until the task is done, and lets its exception through to the caller.
        return waitForTask(std::move(task));
    }

    [[nodiscard]] QByteArray lastBody() const
    {
        // Calling back() on an empty list would be undefined behaviour; the placeholder makes a
        // missing request show up as a plain mismatch.
        return server.requests().isEmpty() ? QByteArray("<no request>") : server.requests().back().body;
    }

    [[nodiscard]] QString lastPath() const { return server.requests().isEmpty() ? QString() : server.requests().back().path; }

    ReportService &reports() { return books.reports(); }

    FakeServer server;
    AccountingSession session{.organizationId = "org-1", .organizationName = "Acme Signs", .userName = "Dana Reyes",
                              .isAdmin = true, .baseUrl = server.baseUrl().toString(), .token = "t"};
    Books books{std::make_shared<BooksApi>(session.baseUrl, session.token), session};

private:
    // Keyed by the full request path, including the /accounting/rpc/ prefix.
    QHash<QString, ScriptedReply> m_replies;
};

TEST_F(ReportServiceTest, EveryOperationSendsItsParametersInOrder)
{
    // The rows pin down the parameters as exact text, so key order matters, and so do the defaults
    // of arguments left out: 12 weeks for the forecast, 6 months of income and expense, and null
    // for an open span, project, contact or fiscal year.
    const struct {
        const char *operation;
        // Holds a callable and not a ready task, since the request must not go out before the
        // row's reply has been scripted.
        std::function<QCoro::Task<>(ReportService &)> call;
        const char *body;
        // An owned string, because some results are joined together from helpers at run time and a
        // pointer into them would dangle.
        std::string result;
    } cases[] = {
        {"reports.trialBalance", [](ReportService &s) { return discarded(s.trialBalance(QDate(2025, 3, 31))); },
         R"({"asOf":20250331})", R"({"asOf":20250331,"rows":[]})"},
        {"reports.balanceSheet", [](ReportService &s) { return discarded(s.balanceSheet(QDate(2025, 3, 31))); },
         R"({"asOf":20250331})", balanceSheetJson(120000)},
        {"reports.profitAndLoss", [](ReportService &s) { return discarded(s.profitAndLoss(kMarch, true)); },
         R"({"span":{"start":20250301,"end":20250331},"compare":true,"projectId":null})", profitAndLossJson("")},
        {"reports.cashFlow", [](ReportService &s) { return discarded(s.cashFlow(kMarch)); },
         R"({"span":{"start":20250301,"end":20250331}})",
         R"({"span":{"start":20250301,"end":20250331},"openingCash":0,"closingCash":0,"operating":[],"investing":[],"financing":[]})"},
        {"reports.cashForecast", [](ReportService &s) { return discarded(s.cashForecast()); }, R"({"weeks":12})", "[]"},
        {"reports.expensePerSales", [](ReportService &s) { return discarded(s.expensePerSales(kMarch, true)); },
         R"({"span":{"start":20250301,"end":20250331},"projectsOnly":true})",
         R"({"revenue":0,"costOfSales":0,"expenses":0,"accounts":[],"months":[]})"},
        {"reports.monthlyIncomeExpense",
         [](ReportService &s) { return discarded(s.monthlyIncomeExpense(QDate(2024, 10, 1))); },
         R"({"from":20241001,"months":6})", "[]"},
        {"reports.stockValuation", [](ReportService &s) { return discarded(s.stockValuation()); }, "{}", "[]"},
        {"reports.inventoryLedgerBalance", [](ReportService &s) { return discarded(s.inventoryLedgerBalance()); }, "{}",
         "0"},
        {"chart.accounts", [](ReportService &s) { return discarded(s.accounts()); }, "{}", "[]"},
        {"reports.movements", [](ReportService &s) { return discarded(s.movements()); },
         R"({"from":null,"to":null,"projectId":null,"contactId":null})", "{}"},
        {"reports.accountLedger", [](ReportService &s) { return discarded(s.accountLedger("a1", kMarch)); },
         R"({"accountId":"a1","span":{"start":20250301,"end":20250331}})",
         R"({"account":)" + kAccount + R"(,"span":{"start":20250301,"end":20250331},"opening":0,"rows":[]})"},
        {"reports.journalLines", [](ReportService &s) { return discarded(s.journalLines(kMarch)); },
         R"({"span":{"start":20250301,"end":20250331}})",
         R"({"span":{"start":20250301,"end":20250331},"lines":[],"openings":{}})"},
        {"reports.projectLedger", [](ReportService &s) { return discarded(s.projectLedger("p1")); },
         R"({"projectId":"p1"})", "[]"},
        {"reports.projectCostBreakdown", [](ReportService &s) { return discarded(s.projectCostBreakdown("p1")); },
         R"({"projectId":"p1"})", "[]"},
        {"reports.projectFinancials", [](ReportService &s) { return discarded(s.projectFinancials()); },
         R"({"span":null})", "{}"},
        {"reports.projectFinancials", [](ReportService &s) { return discarded(s.projectFinancials(kMarch)); },
         R"({"span":{"start":20250301,"end":20250331}})", "{}"},
        {"reports.aged", [](ReportService &s) { return discarded(s.aged(true)); }, R"({"receivables":true,"asOf":null})",
         "[]"},
        {"reports.aged", [](ReportService &s) { return discarded(s.aged(false, QDate(2025, 2, 28))); },
         R"({"receivables":false,"asOf":20250228})", "[]"},
        {"reports.monthlyComparison", [](ReportService &s) { return discarded(s.monthlyComparison(true, 2024)); },
         R"({"projectsOnly":true,"fiscalYear":2024})",
         R"({"fiscalYear":20240401,"fiscalYearStartMonth":4,"years":[],"monthBefore":null,"months":[]})"},
        {"reports.monthlyComparison", [](ReportService &s) { return discarded(s.monthlyComparison()); },
         R"({"projectsOnly":false,"fiscalYear":null})",
         R"({"fiscalYear":20240401,"fiscalYearStartMonth":4,"years":[],"monthBefore":null,"months":[]})"},
        {"reports.yearlyComparison", [](ReportService &s) { return discarded(s.yearlyComparison(false, true)); },
         R"({"projectsOnly":false,"samePeriod":true})",
         R"({"fiscalYearStartMonth":1,"years":[{"start":20240101,"end":20241231,"revenue":5,"costOfSales":1,)"
         R"("expenses":1,"net":3,"projects":2}]})"},
    };
    for (const auto &row : cases) {
        // The body is part of the trace because several operations appear twice with different
        // parameters.
        SCOPED_TRACE(std::string(row.operation) + " " + row.body);
        answer(row.operation, row.result);
        // The results are small but well formed, so decoding has to succeed too, beyond the
        // request being right.
        EXPECT_NO_THROW(run(row.call(reports())));
        EXPECT_EQ(lastPath(), QStringLiteral("/accounting/rpc/") + QLatin1String(row.operation));
        EXPECT_EQ(lastBody(), QByteArray(row.body));
    }
}

TEST_F(ReportServiceTest, BalanceSheetBalancesOnlyExactly)
{
    answer("reports.balanceSheet", balanceSheetJson(120000));
    const BalanceSheet sheet = run(reports().balanceSheet(QDate(2025, 3, 31)));
    EXPECT_EQ(sheet.asOf, QDate(2025, 3, 31));
    EXPECT_EQ(sheet.netAssets(), 120000);
    EXPECT_TRUE(sheet.balances());

    // Equity is now one minor unit short of the net assets, and the sheet no longer balances:
    // there is no tolerance.
    answer("reports.balanceSheet", balanceSheetJson(119999));
    EXPECT_FALSE(run(reports().balanceSheet(QDate(2025, 3, 31))).balances());
}

TEST_F(ReportServiceTest, ProfitAndLossComparesOnlyWithAComparisonSpan)
{
    answer("reports.profitAndLoss", profitAndLossJson(""));
    const ProfitAndLoss plain = run(reports().profitAndLoss(kMarch));
    // Operating profit is 100000 - 40000 - 20000 = 40000, and net profit adds other income and
    // takes off other expenses: 40000 + 5000 - 2000 = 43000.
    EXPECT_EQ(plain.operatingProfit(), 40000);
    EXPECT_EQ(plain.netProfit(), 43000);
    // The sections of this reply do carry comparison totals, yet the comparison figures stay
    // unset, because it is the missing span that decides.
    EXPECT_EQ(plain.compareSpan, std::nullopt);
    EXPECT_EQ(plain.compareOperatingProfit(), std::nullopt);
    EXPECT_EQ(plain.compareNetProfit(), std::nullopt);

    // The span mixes both wire forms of a date, a text and a number. The comparison figures then
    // work out as 90000 - 30000 = 60000 and 60000 + 1000 - 500 = 60500.
    answer("reports.profitAndLoss", profitAndLossJson(R"("compareSpan":{"start":"2025-02-01","end":20250228},)"));
    const ProfitAndLoss compared = run(reports().profitAndLoss(kMarch, true));
    EXPECT_EQ(compared.compareSpan, DateSpan(QDate(2025, 2, 1), QDate(2025, 2, 28)));
    // Operating expenses carry no comparison total and count 0.
    EXPECT_EQ(compared.compareOperatingProfit(), 60000);
    EXPECT_EQ(compared.compareNetProfit(), 60500);
}

TEST_F(ReportServiceTest, StatementsAddTheirTotals)
{
    answer("reports.trialBalance", R"({"asOf":"2025-03-31","rows":[{"account":)" + kAccount
                                       + R"(,"debit":1050.9,"credit":0,"note":null},{"account":)" + kAccount
                                       + R"(,"debit":0,"credit":-200.5,"note":"Suspense"}]})");
    const TrialBalance trial = run(reports().trialBalance(QDate(2025, 3, 31)));
    EXPECT_EQ(trial.totalDebit(), 1050);
    // The fraction of -200.5 is cut toward zero, giving -200; rounding down would give -201. The
    // debit of 1050.9 becomes 1050 in the same way.
    EXPECT_EQ(trial.totalCredit(), -200);
    EXPECT_EQ(trial.rows.at(1).note, "Suspense");
    EXPECT_EQ(trial.rows.at(0).account.code, "1200");

    answer("reports.cashFlow", R"({"span":{"start":20250301,"end":20250331},"openingCash":100,"closingCash":0,)"
                               R"("operating":[{"label":"Receipts","amount":500},{"label":"Payments","amount":-200}],)"
                               R"("investing":[{"label":"Printer","amount":-1000}],"financing":[]})");
    // The net change adds up the three activities, 300 - 1000 + 0 = -700. It isn't taken from the
    // cash balances, which would give 0 - 100 = -100.
    const CashFlowStatement flow = run(reports().cashFlow(kMarch));
    EXPECT_EQ((std::vector<qint64>{flow.netOperating(), flow.netInvesting(), flow.netFinancing(), flow.netChange()}),
              (std::vector<qint64>{300, -1000, 0, -700}));

    answer("reports.expensePerSales", R"({"revenue":1000,"costOfSales":300,"expenses":200,"accounts":[{"account":)"
                                          + kAccount + R"(,"amount":200}],"months":[{"start":20250301,"end":20250331,)"
                                          R"("revenue":1000,"costOfSales":300,"expenses":200}]})");
    const ExpensePerSales perSalesReport = run(reports().expensePerSales(kMarch));
    // Net is what remains of revenue after both kinds of cost: 1000 - 300 - 200 = 500.
    EXPECT_EQ(perSalesReport.net(), 500);
    EXPECT_EQ(perSalesReport.accounts.at(0).second, 200);
    EXPECT_EQ(perSalesReport.months.at(0).span, kMarch);

    // Quantity on hand and average cost are floating values, so 912.5 stays as it is.
    answer("reports.stockValuation", R"([{"product":)" + kProduct + R"(,"onHand":3}])");
    const std::vector<StockValuationRow> stock = run(reports().stockValuation());
    EXPECT_EQ(stock.at(0).onHand, 3.0);
    EXPECT_EQ(stock.at(0).product.averageCost, 912.5);

    // This result is a bare number rather than an object, and its fraction is dropped as well.
    answer("reports.inventoryLedgerBalance", "91250.7");
    EXPECT_EQ(run(reports().inventoryLedgerBalance()), 91250);

    answer("reports.cashForecast", R"([{"weekStart":20250303,"inflow":10,"outflow":4,"closing":106}])");
    EXPECT_EQ(run(reports().cashForecast(1)),
              (std::vector<CashForecastWeek>{{QDate(2025, 3, 3), 10, 4, 106}}));
}

TEST_F(ReportServiceTest, EmptyStatementsTotalZero)
{
    answer("reports.trialBalance", R"({"asOf":20250331,"rows":[]})");
    const TrialBalance trial = run(reports().trialBalance(QDate(2025, 3, 31)));
    EXPECT_EQ(trial.totalDebit(), 0);
    EXPECT_EQ(trial.totalCredit(), 0);

    // Opening and closing cash differ by 400 although no activity is listed. The net change is
    // still 0, and the closing balance is passed on as the reply states it.
    answer("reports.cashFlow", R"({"span":{"start":20250301,"end":20250331},"openingCash":500,"closingCash":900,)"
                               R"("operating":[],"investing":[],"financing":[]})");
    const CashFlowStatement flow = run(reports().cashFlow(kMarch));
    EXPECT_EQ((std::vector<qint64>{flow.netOperating(), flow.netInvesting(), flow.netFinancing(), flow.netChange()}),
              (std::vector<qint64>{0, 0, 0, 0}));
    EXPECT_EQ(flow.closingCash, 900);
}

TEST(PerSales, ExpressesAnAmountPerSliceOfSales)
{
    // The result is amount * per / sales, rounded to the nearest whole with halves away from zero:
    // 2501 / 1000 = 2.501 gives 3, 1 / 2 gives 1 and -1 / 2 gives -1. Sales of zero or below give
    // no value, since a ratio to them would mean nothing.
    const struct {
        qint64 amount, sales, per;
        std::optional<qint64> expected;
    } cases[] = {
        {2501, 1000, 1, 3}, {1, 2, 1, 1}, {-1, 2, 1, -1}, {500, 0, 100, std::nullopt},
        {500, -10, 100, std::nullopt}, {250, 1000, 10000, 2500},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::to_string(row.amount) + " per " + std::to_string(row.per) + " of " + std::to_string(row.sales));
        EXPECT_EQ(perSales(row.amount, row.sales, row.per), row.expected);
    }
}

TEST(FiscalYearLabel, NamesTheStartYearAndTheNext)
{
    // A fiscal year starting in January is labelled with one year. Otherwise the last two digits
    // of the next year follow, padded and wrapping at the century: 2008 gives 2008/09 and 2099
    // gives 2099/00.
    const struct {
        int year, startMonth;
        const char *expected;
    } cases[] = {{2024, 1, "2024"}, {2024, 4, "2024/25"}, {2099, 7, "2099/00"}, {2008, 10, "2008/09"}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.expected);
        const MonthlyComparison comparison{.fiscalYearStartMonth = row.startMonth};
        EXPECT_EQ(comparison.yearLabel(QDate(row.year, row.startMonth, 1)), row.expected);
        const YearlyComparison years{.fiscalYearStartMonth = row.startMonth};
        YearTotals year;
        // The end is 1 January of the next year whatever the start month. The label must therefore
        // come from the start: the January row spans into 2025 and is still "2024".
        year.span = DateSpan(QDate(row.year, row.startMonth, 1), QDate(row.year + 1, 1, 1));
        EXPECT_EQ(years.labelOf(year), row.expected);
    }
}

TEST(ProjectFinancialsTest, MarginIsNullWithoutRevenue)
{
    // The margin is profit as a percentage of revenue: 200000 - 120000 - 30000 = 50000, and 50000
    // / 200000 is 25. Zero revenue gives no margin, but negative revenue is divided as usual, so
    // -1000 / -1000 gives 100 even though the profit is negative.
    const struct {
        qint64 revenue, costOfSales, expenses, profit;
        std::optional<double> margin;
    } cases[] = {{0, 100, 50, -150, std::nullopt}, {200000, 120000, 30000, 50000, 25.0}, {-1000, 0, 0, -1000, 100.0}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.revenue);
        const ProjectFinancials financials{.revenue = row.revenue, .costOfSales = row.costOfSales, .expenses = row.expenses};
        EXPECT_EQ(financials.profit(), row.profit);
        EXPECT_EQ(financials.margin(), row.margin);
    }
}

TEST_F(ReportServiceTest, MapsKeepTheOrderOfTheReplysKeys)
{
    // The keys are deliberately out of alphabetical order. A decoder that went through a sorted
    // map would give a1, m5, z9 and lose the order the server chose.
    answer("reports.movements", R"({"z9":{"debit":5,"credit":1},"a1":{"debit":0.9,"credit":7},"m5":{"debit":2,"credit":2}})");
    EXPECT_EQ(run(reports().movements()),
              (KeyedValues<Movement>{{"z9", {5, 1}}, {"a1", {0, 7}}, {"m5", {2, 2}}}));

    // Again p9 comes ahead of p1. The first project's margin is (200000 - 120000 - 30000) /
    // 200000, or 25 percent.
    answer("reports.projectFinancials", R"({"p9":{"project":)" + kProject + R"(,"revenue":200000,"costOfSales":120000,)"
                                            R"("expenses":30000},"p1":{"project":)" + kProject
                                            + R"(,"revenue":0,"costOfSales":0,"expenses":0}})");
    const KeyedValues<ProjectFinancials> financials = run(reports().projectFinancials());
    ASSERT_EQ(financials.size(), 2u);
    EXPECT_EQ(financials[0].first, "p9");
    EXPECT_EQ(financials[0].second.margin(), 25.0);
    EXPECT_EQ(financials[1].first, "p1");

    // The opening balances of the journal are a keyed object as well, and b2 has to stay in front
    // of a1.
    answer("reports.journalLines", R"({"span":{"start":20250301,"end":20250331},"lines":[)" + journalLineJson()
                                       + R"(],"openings":{"b2":{"debit":0,"credit":50000},"a1":{"debit":10,"credit":0}}})");
    const JournalReportData data = run(reports().journalLines(kMarch));
    EXPECT_EQ(data.openings, (std::vector<std::pair<QString, DebitCredit>>{{"b2", {0, 50000}}, {"a1", {10, 0}}}));
}

TEST_F(ReportServiceTest, JournalLinesDecodeWithTheirEntryFields)
{
    // Both lines share entry and account. The second repeats the status and adds a reversal, a
    // contact and a project after the base fields, so the later values are the ones that count.
    answer("reports.journalLines",
           R"({"span":{"start":20250301,"end":20250331},"lines":[)" + journalLineJson() + ","
               + journalLineJson(R"(,"status":"voided","reversalOfId":"e0","contactId":"c1","contactName":"Acme",)"
                                 R"("projectId":"p1","projectCode":"PRJ-1","projectName":"Shop front")")
               + R"(],"openings":{}})");
    const JournalReportData data = run(reports().journalLines(kMarch));
    ASSERT_EQ(data.lines.size(), 2u);
    // Fields not named here are expected at their defaults, which covers the keys that are null in
    // the reply.
    EXPECT_EQ(data.lines[0], (JournalReportLine{.entryId = "e1",
                                                .number = "JE-0012",
                                                .date = QDate(2025, 3, 14),
                                                .memo = "Office rent",
                                                .source = JournalSource::manual,
                                                .createdBy = "dana",
                                                .lineId = "l1",
                                                .accountId = "a1",
                                                .accountCode = "6100",
                                                .accountName = "Rent",
                                                .accountType = AccountType::expense,
                                                .debit = 1050,
                                                .tax = 50,
                                                .taxCode = "S"}));
    // Both flags come from keys changed in the second line: its voided status and its
    // reversalOfId.
    EXPECT_TRUE(data.lines[1].isReversed);
    EXPECT_TRUE(data.lines[1].isReversal);
    EXPECT_EQ(data.lines[1].projectCode, "PRJ-1");
    // The texts an entry's and an account's lines carry alike are one text, not one per line.
    // (The same characters, not merely the same block: texts of one reply share blocks.)
    EXPECT_EQ(data.lines[1].number.constData(), data.lines[0].number.constData());
    EXPECT_EQ(data.lines[1].accountName.constData(), data.lines[0].accountName.constData());
}

TEST_F(ReportServiceTest, LedgersAndComparisonsDecode)
{
    // With no rows the ledger closes at its opening balance.
    answer("reports.accountLedger", R"({"account":)" + kAccount + R"(,"span":{"start":20250301,"end":20250331},"opening":700,"rows":[]})");
    EXPECT_EQ(run(reports().accountLedger("a1", kMarch)).closing(), 700);

    answer("reports.accountLedger",
           R"({"account":)" + kAccount + R"(,"span":{"start":20250301,"end":20250331},"opening":700,"rows":[)"
               R"({"entryId":"e1","lineId":"l1","date":20250302,"number":"JE-1","memo":"Sale","description":null,)"
               R"("source":"receipt","sourceId":"d1","contactName":"Acme","debit":300,"credit":0,"balance":1000,)"
               R"("reconciled":true,"voided":false}]})");
    const AccountLedger ledger = run(reports().accountLedger("a1", kMarch));
    // The opening 700 plus the debit of 300 makes 1000, which is also the balance stated in the
    // row.
    EXPECT_EQ(ledger.closing(), 1000);
    EXPECT_EQ(ledger.rows.at(0).source, JournalSource::receipt);
    EXPECT_TRUE(ledger.rows.at(0).reconciled);

    // The first month leaves out "partial" and "yearEarlier", while the second has both, so absent
    // and present forms are decoded side by side.
    answer("reports.monthlyComparison",
           R"({"fiscalYear":20240401,"fiscalYearStartMonth":4,"years":[20230401,"2024-04-01"],)"
           R"("monthBefore":{"revenue":1,"costOfSales":0,"expenses":0,"net":1},"months":[)"
           R"({"start":20240401,"end":20240430,"revenue":10,"costOfSales":2,"expenses":3,"net":5,"projects":2},)"
           R"({"start":20240501,"end":20240531,"revenue":10,"costOfSales":2,"expenses":3,"net":5,"projects":0,)"
           R"("partial":true,"yearEarlier":{"revenue":8,"costOfSales":1,"expenses":1,"net":6}}]})");
    // Asks for 2020 while the reply is about 2024. The span below follows the reply, and runs a
    // full year from 1 April 2024 although just two months are listed.
    const MonthlyComparison months = run(reports().monthlyComparison(false, 2020));
    EXPECT_EQ(months.span, DateSpan(QDate(2024, 4, 1), QDate(2025, 3, 31)));
    EXPECT_EQ(months.years, (std::vector<QDate>{QDate(2023, 4, 1), QDate(2024, 4, 1)}));
    EXPECT_EQ(months.monthBefore, (PeriodTotals{1, 0, 0, 1}));
    ASSERT_EQ(months.months.size(), 2u);
    EXPECT_FALSE(months.months[0].partial);
    EXPECT_EQ(months.months[0].yearEarlier, std::nullopt);
    EXPECT_EQ(months.months[0].projects, 2);
    EXPECT_TRUE(months.months[1].partial);
    EXPECT_EQ(months.months[1].yearEarlier, (PeriodTotals{8, 1, 1, 6}));
    EXPECT_EQ(months.yearLabel(months.years[1]), "2024/25");

    answer("reports.yearlyComparison",
           R"({"fiscalYearStartMonth":7,"years":[{"start":20230701,"end":"2024-06-30","revenue":5.5,"costOfSales":1,)"
           R"("expenses":1,"net":3,"projects":2}]})");
    const YearlyComparison years = run(reports().yearlyComparison());
    // The inner braces fill revenue, cost of sales, expenses and net in that order; 5.5 in the
    // reply is expected as 5. Span and project count are set separately.
    YearTotals year{{5, 1, 1, 3}};
    year.span = DateSpan(QDate(2023, 7, 1), QDate(2024, 6, 30));
    year.projects = 2;
    EXPECT_EQ(years.years, std::vector<YearTotals>{year});
    EXPECT_EQ(years.labelOf(years.years.at(0)), "2023/24");

    answer("reports.projectLedger", R"([{"date":20250301,"number":"JE-3","memo":"Vinyl","description":null,"account":)"
                                        + kAccount + R"(,"amount":-400}])");
    EXPECT_EQ(run(reports().projectLedger("p1")).at(0).amount, -400);
    // An amount of 99.5 is cut to 99, like the other money values.
    answer("reports.projectCostBreakdown", R"([{"account":)" + kAccount + R"(,"amount":99.5}])");
    EXPECT_EQ(run(reports().projectCostBreakdown("p1")).at(0).second, 99);
}

TEST_F(ReportServiceTest, AgedRowsKeepFiveBuckets)
{
    // The reply holds six buckets and the row keeps the first five, dropping the 7. Fewer than
    // five is a failure, as the table of wrong shapes shows.
    answer("reports.aged", R"([{"contactId":"c1","contactName":"Acme","buckets":[100,0,0,50,0,7]}])");
    EXPECT_EQ(run(reports().aged(true)),
              (std::vector<AgedRow>{{.contactId = "c1", .contactName = "Acme", .buckets = {100, 0, 0, 50, 0}}}));
}

// The text a call failed to decode with, as the books client logged it, or "no failure".
std::string decodeFailureOf(QCoro::Task<> task)
{
    // Capturing starts before the wait, because the decode problem is logged while the reply is
    // being handled.
    const oz::test::ConsoleCapture console;
    try {
        waitForTask(std::move(task));
    } catch (const AccountingException &error) {
        // The exception carries a general message for an unreadable reply, so the detail has to be
        // read from the log. Other failures get a prefix of their own and can't be mistaken for a
        // decode failure.
        if (error.message() == BooksApi::kUnreadableReply)
            return test::loggedProblem(console).toStdString();
        return "AccountingException: " + error.message().toStdString();
    }
    return "no failure";
}

// Wraps a single altered line in an otherwise valid reply, so a failure can be put down to the
// changes.
std::string journalLinesWith(const std::string &changes)
{
    return R"({"span":{"start":20250301,"end":20250331},"lines":[)" + journalLineJson(changes) + R"(],"openings":{}})";
}

TEST_F(ReportServiceTest, RepliesOfTheWrongShapeFail)
{
    // Shared by the journal rows below, which vary the reply and not the call.
    const auto journalLines = [](ReportService &s) { return discarded(s.journalLines(kMarch)); };
    std::string badTotalFlag = balanceSheetJson(120000);
    // The replaced text is 10 characters long, and find() gives its first occurrence, the lines of
    // the current assets. Were it not there, replace() would throw instead of leaving a valid
    // sheet behind. The new line has a text where a boolean belongs.
    badTotalFlag.replace(badTotalFlag.find(R"("lines":[])"), 10, R"("lines":[{"label":"Bank","amount":5,"isTotal":"yes"}])");
    // Covers unknown enum names, including one wrong just in its capital letter, values of the
    // wrong kind, and required keys that are absent or null. The last row also checks the path in
    // the message, down to the list index and the key.
    const struct {
        const char *name;
        const char *operation;
        std::function<QCoro::Task<>(ReportService &)> call;
        std::string result;
        const char *key; // what the failure names
    } cases[] = {
        {"unknown_source", "reports.journalLines", journalLines, journalLinesWith(R"(,"source":"gift")"), "source"},
        {"unknown_account_type", "reports.journalLines", journalLines, journalLinesWith(R"(,"accountType":"Asset")"),
         "accountType"},
        {"text_for_a_number", "reports.journalLines", journalLines, journalLinesWith(R"(,"taxMinor":"50")"), "taxMinor"},
        {"number_for_a_text", "reports.journalLines", journalLines, journalLinesWith(R"(,"taxCode":5)"), "taxCode"},
        {"number_for_an_account_code", "reports.journalLines", journalLines, journalLinesWith(R"(,"accountCode":6100)"),
         "accountCode"},
        {"missing_status", "reports.journalLines", journalLines, journalLinesWith(R"(,"status":null)"), "status"},
        {"missing_echoed_span", "reports.journalLines", journalLines, R"({"lines":[],"openings":{}})", "span"},
        {"opening_of_texts", "reports.journalLines", journalLines,
         R"({"span":{"start":20250301,"end":20250331},"lines":[],"openings":{"a1":{"debit":"1","credit":0}}})", "debit"},
        {"list_for_an_object", "reports.balanceSheet",
         [](ReportService &s) { return discarded(s.balanceSheet(QDate(2025, 3, 31))); }, "[]", "BalanceSheet"},
        {"line_total_flag_of_the_wrong_kind", "reports.balanceSheet",
         [](ReportService &s) { return discarded(s.balanceSheet(QDate(2025, 3, 31))); }, badTotalFlag, "isTotal"},
        {"missing_required_number", "reports.cashForecast", [](ReportService &s) { return discarded(s.cashForecast()); },
         R"([{"weekStart":20250303,"inflow":null,"outflow":4,"closing":106}])", "inflow"},
        {"object_for_a_list", "reports.stockValuation", [](ReportService &s) { return discarded(s.stockValuation()); },
         "{}", "list"},
        {"bucket_of_text", "reports.aged", [](ReportService &s) { return discarded(s.aged(true)); },
         R"([{"contactId":"c1","contactName":"Acme","buckets":[1,2,"3",4,5]}])", "buckets"},
        {"too_few_buckets", "reports.aged", [](ReportService &s) { return discarded(s.aged(true)); },
         R"([{"contactId":"c1","contactName":"Acme","buckets":[100,0,0,50]}])", "buckets"},
        {"ledger_row_date_of_the_wrong_kind", "reports.accountLedger",
         [](ReportService &s) { return discarded(s.accountLedger("a1", kMarch)); },
         R"({"account":)" + kAccount + R"(,"span":{"start":20250301,"end":20250331},"opening":0,"rows":[)"
             R"({"entryId":"e1","lineId":"l1","date":true,"number":"JE-1","memo":"Sale","description":null,)"
             R"("source":"receipt","sourceId":null,"contactName":null,"debit":300,"credit":0,"balance":1000,)"
             R"("reconciled":true,"voided":false}]})",
         "AccountLedger.rows[0]: LedgerRow: key \"date\""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        answer(row.operation, row.result);
        const std::string failure = decodeFailureOf(row.call(reports()));
        // Looks for the key inside the failure text rather than comparing all of it. None of the
        // keys occurs in "no failure", so a reply that decoded after all fails its row.
        EXPECT_NE(failure.find(row.key), std::string::npos) << failure;
    }
}

TEST_F(ReportServiceTest, AFailedCallCarriesTheServersMessage)
{
    // Nothing is scripted here, so the server's 404 answers, and its message must reach the caller
    // unchanged.
    try {
        run(reports().trialBalance(QDate(2025, 3, 31)));
        // Without this the test would pass silently if the call didn't throw.
        ADD_FAILURE() << "no failure";
    } catch (const AccountingException &error) {
        EXPECT_EQ(error.message(), "No such report.");
    }
}

} // namespace
} // namespace oz::accounting
