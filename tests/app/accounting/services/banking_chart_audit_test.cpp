/*
 * Checks the banking, chart of accounts and audit services against scripted replies: the JSON each
 * call sends, the values read back, and the failure when a reply has the wrong type. The watch
 * tests also check that a stream loads again when its own table is reported as touched and stays
 * quiet for others. A call posted elsewhere in the books supplies those reports, so the streams
 * depend on the table names that come with replies.
 */
#include "accounting/src/services/audit_service.h"
#include "accounting/src/services/banking_service.h"
#include "accounting/src/services/chart_service.h"
#include "tests/app/accounting/data/remote/books_api_fixture.h"
#include "tests/app/accounting/services/books_service_fixture.h"

namespace oz::accounting::test {
namespace {

// Dates travel as whole numbers, year first: 20250228 is 28 February 2025.
const char *const kReconciliationRow =
    R"({"id":"r1","accountId":"bank-1","statementDate":20250228,"statementBalanceMinor":150000,"completedAt":20250301})";
const char *const kAuditRow = R"({"id":7,"at":"2025-03-07T09:00:00Z","action":"post","entityType":"document","summary":"Posted INV-0001"})";

class BankingChartAuditTest : public BooksServiceTest
{
protected:
    // A reply elsewhere in the books that touched `table`.
    void touch(const char *table)
    {
        // The table's name goes into `touched`, beside the result. The operation itself does not
        // matter; the list is what the watches react to.
        answerBody("documents.post", QByteArray(R"({"result":null,"touched":[")") + table + R"("]})");
        // Waits for the call to end, so the report has come in before the test goes on.
        waitForTask(books.api().call(QStringLiteral("documents.post")));
    }
};

TEST_F(BankingChartAuditTest, CreateAccountSendsANullDescriptionAndTheOpeningBalance)
{
    answer("banking.createAccount", R"("a-bank-2")");

    // No description is passed, yet its key is sent as null; an opening balance of 0 is sent as 0.
    EXPECT_EQ(waitForTask(books.banking().createAccount("1010", "Main bank", AccountSubtype::bank, 0, QDate(2025, 1, 1))),
              "a-bank-2");
    EXPECT_EQ(sentBody("banking.createAccount"),
              R"({"code":"1010","name":"Main bank","subtype":"bank","description":null,"openingBalanceMinor":0,)"
              R"("openingDate":20250101})");
}

TEST_F(BankingChartAuditTest, TransferAndReconcileSendTheirKeysInOrder)
{
    answer("banking.transfer", kEntryRow);
    answer("banking.reconcile", R"("r9")");

    EXPECT_EQ(waitForTask(books.banking().transfer("bank-1", "cash-1", 20000, QDate(2025, 3, 7), "Float")).id, "e1");
    // Reconciling no lines must send an empty list, not null and not a missing key.
    EXPECT_EQ(waitForTask(books.banking().reconcile("bank-1", QDate(2025, 2, 28), 150000, {})), "r9");
    EXPECT_EQ(sentBody("banking.transfer"),
              R"({"fromAccountId":"bank-1","toAccountId":"cash-1","amountMinor":20000,"date":20250307,"memo":"Float"})");
    EXPECT_EQ(sentBody("banking.reconcile"),
              R"({"accountId":"bank-1","statementDate":20250228,"statementBalanceMinor":150000,"lineIds":[]})");

    // The same call with two lines, which must keep their order.
    waitForTask(books.banking().reconcile("bank-1", QDate(2025, 2, 28), 150000, {"l1", "l2"}));
    EXPECT_EQ(sentValue("banking.reconcile", "lineIds").dump(), R"(["l1","l2"])");
}

TEST_F(BankingChartAuditTest, BankingReadsItsReplies)
{
    // A balance is whole minor units: 1234.9 is cut to 1234, not rounded up.
    answer("banking.reconciledBalance", "1234.9");
    answer("banking.reconciliations", QByteArray("[") + kReconciliationRow + "]");
    // Each element pairs a ledger line with the entry it belongs to, and is read into `first` and
    // `second`.
    answer("banking.unreconciledLines", QByteArray(R"([{"line":)") + kLineRow + R"(,"entry":)" + kEntryRow + "}]");
    answer("banking.undoReconciliation", "null");

    EXPECT_EQ(waitForTask(books.banking().reconciledBalance("bank-1")), 1234);
    const std::vector<Reconciliation> reconciliations = waitForTask(books.banking().reconciliations("bank-1"));
    ASSERT_EQ(reconciliations.size(), 1u);
    EXPECT_EQ(reconciliations[0].statementBalanceMinor, 150000);
    const std::vector<UnreconciledLine> lines = waitForTask(books.banking().unreconciledLines("bank-1", QDate(2025, 3, 7)));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first.id, "l1");
    EXPECT_EQ(lines[0].second.id, "e1");
    EXPECT_EQ(outcomeOf(books.banking().undoReconciliation("r1")), "ok");

    EXPECT_EQ(sentBody("banking.reconciledBalance"), R"({"accountId":"bank-1"})");
    EXPECT_EQ(sentBody("banking.reconciliations"), R"({"accountId":"bank-1"})");
    EXPECT_EQ(sentBody("banking.unreconciledLines"), R"({"accountId":"bank-1","upTo":20250307})");
    EXPECT_EQ(sentBody("banking.undoReconciliation"), R"({"reconciliationId":"r1"})");
}

// Each case gives one operation a reply that is valid JSON of the wrong type. Reading it must fail
// with the unreadable message and not yield an empty or default value.
TEST_F(BankingChartAuditTest, RepliesOfTheWrongTypeFail)
{
    struct Case {
        const char *name;
        const char *operation;
        QByteArray result;
        // Wraps the call, since the services return different types, and reduces it to its outcome
        // text so that one loop can compare them all.
        std::function<QString(Books &)> run;
    };
    const QDate day(2025, 3, 7);
    // The two cases of unreconciled lines keep a good line and spoil the entry, by leaving it out
    // or by making it a list, so the failure can come from nothing else.
    const std::vector<Case> cases = {
        {"an account id that is a number", "banking.createAccount", "12",
         [&](Books &b) { return outcomeOf(b.banking().createAccount("1", "B", AccountSubtype::cash, 0, day)); }},
        {"a reconciliation id that is null", "banking.reconcile", "null",
         [&](Books &b) { return outcomeOf(b.banking().reconcile("bank-1", day, 0, {})); }},
        {"a balance that is text", "banking.reconciledBalance", R"("12")",
         [](Books &b) { return outcomeOf(b.banking().reconciledBalance("bank-1")); }},
        {"reconciliations that are a map", "banking.reconciliations", "{}",
         [](Books &b) { return outcomeOf(b.banking().reconciliations("bank-1")); }},
        {"an unreconciled line without its entry", "banking.unreconciledLines",
         QByteArray(R"([{"line":)") + kLineRow + "}]",
         [&](Books &b) { return outcomeOf(b.banking().unreconciledLines("bank-1", day)); }},
        {"an unreconciled entry that is a list", "banking.unreconciledLines",
         QByteArray(R"([{"line":)") + kLineRow + R"(,"entry":[]}])",
         [&](Books &b) { return outcomeOf(b.banking().unreconciledLines("bank-1", day)); }},
        {"a saved account id that is a map", "chart.saveAccount", "{}",
         [](Books &b) { return outcomeOf(b.chart().saveAccount({.code = "1", .name = "A"})); }},
        {"accounts that are null", "chart.accounts", "null", [](Books &b) { return outcomeOf(b.chart().accounts()); }},
        {"audit events that are a map", "audit.list", "{}", [](Books &b) { return outcomeOf(b.audit().list()); }},
    };
    for (const Case &c : cases) {
        // Set anew for each case: banking.unreconciledLines occurs twice with different replies.
        answer(c.operation, c.result);
        EXPECT_EQ(c.run(books), kUnreadable) << c.name;
    }
}

TEST_F(BankingChartAuditTest, WatchReconciliationsReloadsOnlyWhenReconciliationsChange)
{
    answer("banking.reconciliations", QByteArray("[") + kReconciliationRow + "]");
    // The first value must be in before any table is touched, so that the counts below start from
    // one load.
    Recorded<std::vector<Reconciliation>> recorded(books.banking().watchReconciliations("bank-1"));
    ASSERT_TRUE(recorded.waitForValues(1));

    // Tables close to the subject but not its own: neither may cause a reload, so the count stays
    // at 1.
    touch("journal_lines");
    touch("audit_events");
    EXPECT_EQ(sentCount("banking.reconciliations"), 1);
    // Shows that the stream was still listening, and that the count of 1 was not due to a dead
    // watch.
    touch("reconciliations");
    ASSERT_TRUE(recorded.waitForValues(2));

    EXPECT_EQ(sentCount("banking.reconciliations"), 2);
    EXPECT_EQ(sentBody("banking.reconciliations"), R"({"accountId":"bank-1"})");
    EXPECT_EQ(recorded.values().back().size(), 1u);
}

TEST_F(BankingChartAuditTest, ChartSavesSendEveryKeyNullsIncluded)
{
    answer("chart.saveAccount", R"("a9")");
    answer("chart.saveTaxCode", R"("t9")");
    answer("chart.deleteAccount", "null");
    ChartService &chart = books.chart();

    // A new account has no id yet, so it is sent as null, and isActive defaults to true. The empty
    // description and tax code are sent as null as well.
    EXPECT_EQ(waitForTask(chart.saveAccount({.code = "4000", .name = "Sales", .subtype = AccountSubtype::revenue})), "a9");
    EXPECT_EQ(sentBody("chart.saveAccount"),
              R"({"id":null,"code":"4000","name":"Sales","subtype":"revenue","description":null,"defaultTaxCodeId":null,)"
              R"("isActive":true})");
    // With every field set, the same keys go out in the same order; the id makes it a save of an
    // existing account.
    waitForTask(chart.saveAccount({.id = "a9", .code = "4000", .name = "Sales", .subtype = AccountSubtype::revenue,
                                   .description = "Print sales", .defaultTaxCodeId = "t5", .isActive = false}));
    EXPECT_EQ(sentBody("chart.saveAccount"),
              R"({"id":"a9","code":"4000","name":"Sales","subtype":"revenue","description":"Print sales",)"
              R"("defaultTaxCodeId":"t5","isActive":false})");

    // The rate of 0 is sent as 0.0, as the body is compared as text.
    EXPECT_EQ(waitForTask(chart.saveTaxCode({.code = "ZR", .name = "Zero rated", .rate = 0,
                                              .category = TaxCategory::zeroRated})),
              "t9");
    EXPECT_EQ(sentBody("chart.saveTaxCode"),
              R"({"id":null,"code":"ZR","name":"Zero rated","rate":0.0,"category":"zeroRated","isActive":true})");
    // The enumerator has a trailing underscore because export is a C++ keyword; the name sent must
    // be without it.
    waitForTask(chart.saveTaxCode({.id = "t9", .code = "EX", .name = "Export", .rate = 0, .category = TaxCategory::export_}));
    EXPECT_EQ(sentValue("chart.saveTaxCode", "category"), "export");

    EXPECT_EQ(outcomeOf(chart.deleteAccount("a9")), "ok");
    EXPECT_EQ(sentBody("chart.deleteAccount"), R"({"id":"a9"})");
}

TEST_F(BankingChartAuditTest, ChartListsAndAuditTrailAreRows)
{
    answer("chart.accounts",
           R"([{"id":"a1","code":"1010","name":"Main bank","type":"asset","subtype":"bank","isActive":true,"createdAt":20250101}])");
    // The rate is written as the integer 5 here and must still be read as the double 5.0.
    answer("chart.taxCodes",
           R"([{"id":"t5","code":"SR","name":"Standard","rate":5,"category":"standard","isActive":true,"createdAt":20250101}])");
    answer("audit.list", QByteArray("[") + kAuditRow + "]");

    const std::vector<Account> accounts = waitForTask(books.chart().accounts());
    const std::vector<TaxCode> taxCodes = waitForTask(books.chart().taxCodes());
    const std::vector<AuditEvent> events = waitForTask(books.audit().list());

    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].subtype, AccountSubtype::bank);
    ASSERT_EQ(taxCodes.size(), 1u);
    EXPECT_EQ(taxCodes[0].rate, 5.0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].summary, "Posted INV-0001");
    EXPECT_EQ(sentBody("chart.accounts"), "{}");
    EXPECT_EQ(sentBody("chart.taxCodes"), "{}");
    // The audit list was called without arguments, so this limit is the service's default.
    EXPECT_EQ(sentBody("audit.list"), R"({"limit":500})");
}

TEST_F(BankingChartAuditTest, TheAuditWatchReloadsOnAuditEvents)
{
    // The watch begins with an empty trail, so the one event in the last value can come from the
    // reload alone.
    answer("audit.list", "[]");
    Recorded<std::vector<AuditEvent>> recorded(books.audit().watch());
    ASSERT_TRUE(recorded.waitForValues(1));

    // Must not cause a load. There is no check right here, but a reload would bring the final
    // count to 3.
    touch("reconciliations");
    // The new answer is set before the touch, because the reload follows the report and must find
    // the event.
    answer("audit.list", QByteArray("[") + kAuditRow + "]");
    touch("audit_events");
    ASSERT_TRUE(recorded.waitForValues(2));

    // Two loads in all: the first one and the one for audit_events.
    EXPECT_EQ(sentCount("audit.list"), 2);
    EXPECT_EQ(recorded.values().back().size(), 1u);
}

} // namespace
} // namespace oz::accounting::test
