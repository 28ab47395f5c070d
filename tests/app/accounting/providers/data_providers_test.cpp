/*
 * Tests the accounting data providers against the scripted books server: which changed tables make
 * them load again, what they work out from their loads and what is left after a failed one. A test
 * scripts its replies, starts the loads through keepWatching, waits for a value or a request, then
 * touches tables and looks at what the server recorded. Loaded results need a wait because replies
 * arrive through the event loop, and a check that nothing more was sent needs settle first.
 */
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "tests/app/accounting/providers/data_providers_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/state/provider_container.h>

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace oz::accounting {
namespace {

using test::DataProvidersFixture;

// One document as the server lists it, with `total` as both subtotal and total and no tax. A null
// `contactId` leaves the field out altogether; the fragment brings its own trailing comma, so the
// JSON stays valid either way.
QByteArray documentJson(const char *id, const char *kind, const char *status, const char *contactId, int total, int paid)
{
    // The first arg call fills %1 to %4 in one pass. The single calls after it take the lowest
    // marker left, so `total` lands in both %5 places and `paid` in %6; swapping them would swap
    // the amounts.
    return QStringLiteral(R"({"id":"%1","kind":"%2","number":"N-%1","issueDate":20250307,"status":"%3",%4)"
                          R"("taxInclusive":false,"subtotalMinor":%5,"taxMinor":0,"totalMinor":%5,"paidMinor":%6,)"
                          R"("createdAt":20250307,"updatedAt":20250307})")
        .arg(id, kind, status, contactId ? QStringLiteral(R"("contactId":"%1",)").arg(contactId) : QString())
        .arg(total)
        .arg(paid)
        .toUtf8();
}

// A payment with nothing allocated yet: `unallocated` is written as the whole amount too.
QByteArray onAccountJson(const char *id, const char *direction, const char *contactId, int unallocated)
{
    return QStringLiteral(R"({"id":"%1","number":"PAY-%1","direction":"%2","contactId":"%3","date":20250105,)"
                          R"("amountMinor":%4,"unallocatedMinor":%4})")
        .arg(id, direction, contactId)
        .arg(unallocated)
        .toUtf8();
}

// The currency falls back to AED with two decimals while settings are loading and after their load
// fails, so 1234 minor units read 12.34; with SAR and three decimals the same amount reads 1.234.
TEST_F(DataProvidersFixture, MoneyIsAedUntilSettingsLoadThenFollowsThem)
{
    fail("settings.load");
    auto money = keepWatching(moneyProvider);
    EXPECT_EQ(money->format(0), "AED 0.00");
    // Waits for the failure to arrive, so that the next format call tests the fallback after an
    // error and not just during loading.
    ASSERT_TRUE(oz::test::waitUntil([&] { return scope.read(settingsProvider).hasError(); }, 5000));
    EXPECT_EQ(money->format(1234), "AED 12.34");
    EXPECT_EQ(scope.read(settingsProvider).errorMessage(), "Books are busy.");

    // Scripting a new reply sends nothing by itself; the touch of the settings table is what
    // starts the reload.
    answer("settings.load", R"({"companyName":"Acme Signs","currencyCode":"SAR","currencyDecimals":3,"dateFormat":"mdy"})");
    touch({"settings"});
    ASSERT_TRUE(oz::test::waitUntil([&] { return money->code() == "SAR"; }, 5000));
    EXPECT_EQ(money->format(1234), "SAR 1.234");
    // The day format is shared beyond this scope, which is why the fixture's destructor puts dmy
    // back for the next test.
    EXPECT_EQ(currentDayFormat(), DayFormat::mdy);
}

// The balance of c1 is 1000 - 400 paid - 100 on account = 500, and 350 once 250 is on account. The
// load of document d1 has no scripted reply and gets a 404, which is enough here because its
// requests are what count.
TEST_F(DataProvidersFixture, PaymentsChangeReloadsOnlyWhatReadsPayments)
{
    answer("payments.onAccount", "[" + onAccountJson("pay1", "received", "c1", 100) + "]");
    answer("documents.list", "[" + documentJson("d1", "invoice", "partiallyPaid", "c1", 1000, 400) + "]", R"({"sales":true})");
    answer("documents.list", "[]", R"({"sales":false})");
    answer("directory.contacts", "[]");
    auto balances = keepWatching(contactBalancesProvider);
    keepWatching(contactsProvider);
    keepWatching(documentProvider("d1"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return balances->value("c1") == 500; }, 5000));
    // The first loads must have been sent before the touch, or the counts below could not tell a
    // reload from a late first load.
    ASSERT_TRUE(waitForSent("directory.contacts", 1) && waitForSent("documents.load", 1));

    // Replaced before the touch, since the reload would otherwise fetch the old 100 and the
    // balance would stay at 500.
    answer("payments.onAccount", "[" + onAccountJson("pay1", "received", "c1", 250) + "]");
    touch({"payments"});
    ASSERT_TRUE(oz::test::waitUntil([&] { return balances->value("c1") == 350; }, 5000));
    ASSERT_TRUE(waitForSent("documents.load", 2));
    // waitForSent is content with two or more requests, so exact counts are taken only after stray
    // ones have had time to arrive.
    settle();
    EXPECT_EQ(sentCount("payments.onAccount"), 2);
    EXPECT_EQ(sentCount("documents.load"), 2);
    EXPECT_EQ(sentCount("documents.list"), 2); // sales and purchases, once each
    EXPECT_EQ(sentCount("directory.contacts"), 1);
}

// No operation here is scripted, so each load ends in a 404; the test counts requests, and a
// failed load is expected to reload like any other.
TEST_F(DataProvidersFixture, TheFullTableSetReloadsAllButTheCatalogAndMaterials)
{
    // True means a second request is expected after the touch, false that the first stays the only
    // one. An operation listed here without a matching watch below would time out at the first
    // wait.
    const std::map<QString, bool> reloads{
        {"chart.accounts", true},          {"settings.load", true},         {"payments.onAccount", true},
        {"autoQuotes.lineTasks", true},    {"ledger.recentEntries", true},  {"catalog.products", false},
        {"saleProducts.list", false},      {"catalog.optionGroups", false}, {"saleProducts.materials", false},
        {"materials.groups", false},       {"materials.productGroups", false}, {"materials.usage", false},
    };
    // The returned values can be dropped: the watches last as long as the fixture's `view`.
    keepWatching(accountsProvider);
    keepWatching(settingsProvider);
    keepWatching(onAccountProvider);
    keepWatching(quoteLineTasksProvider("q1"));
    keepWatching(journalEntriesProvider);
    keepWatching(catalogProductsProvider);
    keepWatching(saleProductsProvider);
    keepWatching(optionGroupsProvider);
    keepWatching(saleProductMaterialsProvider);
    keepWatching(materialGroupsProvider);
    keepWatching(productMaterialGroupsProvider);
    keepWatching(materialUsageProvider);
    for (const auto &[operation, reloaded] : reloads)
        ASSERT_TRUE(waitForSent(operation, 1)) << operation.toStdString();

    QStringList everyTable;
    for (const QString &table : fullTableSet())
        everyTable.append(table);
    // All tables go out in one reply, so a provider that reads several of them must still reload
    // once, not once per table.
    touch(everyTable);
    ASSERT_TRUE(waitForSent("autoQuotes.lineTasks", 2));
    settle();
    for (const auto &[operation, reloaded] : reloads)
        EXPECT_EQ(sentCount(operation), reloaded ? 2 : 1) << operation.toStdString();
}

// The three JSON fields hold comma-separated objects without brackets; the test adds those, so an
// empty field becomes an empty list.
struct BalanceCase {
    const char *name;
    QByteArray sales;
    QByteArray purchases;
    QByteArray onAccount;
    // Compared as a whole map, so a contact whose documents add nothing must be absent and not
    // present with zero.
    QHash<QString, qint64> expected;
};

class ContactBalanceCases : public DataProvidersFixture, public testing::WithParamInterface<BalanceCase>
{
};

TEST_P(ContactBalanceCases, NetOpenAmountPerContact)
{
    const BalanceCase &c = GetParam();
    // Sales and purchases share one operation and differ by body. The body must match the request
    // to the byte, or the lookup falls through to the 404.
    answer("documents.list", "[" + c.sales + "]", R"({"sales":true})");
    answer("documents.list", "[" + c.purchases + "]", R"({"sales":false})");
    answer("payments.onAccount", "[" + c.onAccount + "]");
    auto balances = keepWatching(contactBalancesProvider);
    ASSERT_TRUE(waitForSent("documents.list", 2) && waitForSent("payments.onAccount", 1));
    ASSERT_TRUE(oz::test::waitUntil([&] { return scope.read(onAccountProvider).hasValue() &&
                                             scope.read(documentsProvider(true)).hasValue() &&
                                             scope.read(documentsProvider(false)).hasValue(); }, 5000));
    // The balances are worked out from the three on a later turn.
    EXPECT_TRUE(oz::test::runUntilIdle());
    EXPECT_EQ(*balances, c.expected);
}

// Each case gives open documents less money on account. With both sides, c1 has (1000 - 100) -
// (600 - 50) = 350; a supplier alone stays positive, 600 - 50 = 550. In the third case only d3
// counts: d5 has no contact, and the receipt and the expense leave c2 and s1 out. Names become
// test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    DataProviders, ContactBalanceCases,
    testing::Values(
        BalanceCase{"InvoicePartlyPaidLessMoneyOnAccount", documentJson("d1", "invoice", "partiallyPaid", "c1", 1000, 400), "",
                    onAccountJson("p1", "received", "c1", 100), {{"c1", 500}}},
        BalanceCase{"OpenCreditNoteCountsAgainst", documentJson("d1", "creditNote", "awaitingPayment", "c1", 300, 0), "", "",
                    {{"c1", -300}}},
        BalanceCase{"DraftsVoidedAndCashDocumentsAddNothing",
                    documentJson("d1", "invoice", "draft", "c1", 1000, 0) + "," +
                        documentJson("d2", "invoice", "voided", "c1", 1000, 0) + "," +
                        documentJson("d3", "invoice", "awaitingPayment", "c1", 200, 0) + "," +
                        documentJson("d4", "receipt", "awaitingPayment", "c2", 50, 0) + "," +
                        documentJson("d5", "invoice", "awaitingPayment", nullptr, 70, 0),
                    documentJson("d6", "expense", "awaitingPayment", "s1", 80, 0), "", {{"c1", 200}}},
        BalanceCase{"SupplierAloneKeepsWhatWeOweAsPositive", "", documentJson("b1", "bill", "awaitingPayment", "s1", 600, 0),
                    onAccountJson("p1", "made", "s1", 50), {{"s1", 550}}},
        BalanceCase{"BothSidesNetTheSalesSideLessThePurchaseSide",
                    documentJson("d1", "invoice", "awaitingPayment", "c1", 1000, 0),
                    documentJson("b1", "bill", "awaitingPayment", "c1", 600, 0),
                    onAccountJson("p1", "received", "c1", 100) + "," + onAccountJson("p2", "made", "c1", 50), {{"c1", 350}}}),
    [](const testing::TestParamInfo<BalanceCase> &info) { return info.param.name; });

// An asset grows by debits, 500 - 200 = 300, and income by credits, 700 - 100 = 600. The expense
// account has no movements and must still appear, with 0.
TEST_F(DataProvidersFixture, AccountBalancesTakeTheNaturalSideAndZeroWithoutMovements)
{
    answer("chart.accounts",
           R"([{"id":"a1","code":"1200","name":"Bank","type":"asset","subtype":"bank","isActive":true,"createdAt":20240101},)"
           R"({"id":"i1","code":"4000","name":"Sales","type":"income","subtype":"revenue","isActive":true,"createdAt":20240101},)"
           R"({"id":"e1","code":"6000","name":"Rent","type":"expense","subtype":"operatingExpense","isActive":true,"createdAt":20240101}])");
    answer("reports.movements", R"({"a1":{"debit":500,"credit":200},"i1":{"debit":100,"credit":700}})");
    auto balances = keepWatching(accountBalancesProvider);
    // Stops on an error as well, so a failed load shows its message in the next line instead of
    // running into the time limit.
    ASSERT_TRUE(oz::test::waitUntil([&] { return balances->hasValue() || balances->hasError(); }, 5000));
    ASSERT_TRUE(balances->hasValue()) << balances->errorMessage().toStdString();
    EXPECT_EQ(*balances->value(), (QHash<QString, qint64>{{"a1", 300}, {"i1", 600}, {"e1", 0}}));
}

// Keys are compared by their fields: two built apart with the same dates and flag lead to one
// request, and another end date to a second.
TEST_F(DataProvidersFixture, EqualFamilyKeysShareOneStream)
{
    answer("reports.expensePerSales", R"({"revenue":0,"costOfSales":0,"expenses":0,"accounts":[],"months":[]})");
    const ExpensePerSalesKey march{.start = 20250301, .end = 20250331, .projectsOnly = true};
    keepWatching(expensePerSalesProvider(march));
    keepWatching(expensePerSalesProvider(ExpensePerSalesKey{.start = 20250301, .end = 20250331, .projectsOnly = true}));
    ASSERT_TRUE(waitForSent("reports.expensePerSales", 1));
    // The wait above is met by the first request; a second one for the equal key would show up
    // only after this.
    settle();
    EXPECT_EQ(sentCount("reports.expensePerSales"), 1);
    EXPECT_EQ(lastBody("reports.expensePerSales"), R"({"span":{"start":20250301,"end":20250331},"projectsOnly":true})");

    keepWatching(expensePerSalesProvider(ExpensePerSalesKey{.start = 20250301, .end = 20250415, .projectsOnly = true}));
    ASSERT_TRUE(waitForSent("reports.expensePerSales", 2));
    EXPECT_EQ(lastBody("reports.expensePerSales"), R"({"span":{"start":20250301,"end":20250415},"projectsOnly":true})");
}

// u1 and u3 are both called Sam, so three members give two entries and the one later in the reply
// wins.
TEST_F(DataProvidersFixture, MembersByNameKeepTheLaterOfTwoNamesakes)
{
    answer("directory.members", R"([{"id":"u1","name":"Sam","role":"admin","email":"sam1@acme.example"},)"
                                R"({"id":"u2","name":"Dana","role":"production","email":"dana@acme.example"},)"
                                R"({"id":"u3","name":"Sam","role":"production","email":"sam3@acme.example"}])");
    auto members = keepWatching(membersByNameProvider);
    ASSERT_TRUE(oz::test::waitUntil([&] { return members->hasValue(); }, 5000));
    ASSERT_EQ(members->value()->size(), 2);
    EXPECT_EQ(members->value()->value("Sam").id, "u3");
    EXPECT_EQ(members->value()->value("Dana").id, "u2");
}

// Value and error can be set at the same time: a page can go on showing the old rows next to the
// message.
TEST_F(DataProvidersFixture, FailedReloadKeepsTheLastValueBesideTheError)
{
    answer("directory.contacts", R"([{"id":"c1","kind":"customer","name":"Mall Co","paymentTermsDays":30,"isActive":true,"createdAt":20240101}])");
    auto contacts = keepWatching(contactsProvider);
    ASSERT_TRUE(oz::test::waitUntil([&] { return contacts->hasValue() || contacts->hasError(); }, 5000));
    ASSERT_TRUE(contacts->hasValue()) << contacts->errorMessage().toStdString();

    fail("directory.contacts");
    touch({"contacts"});
    ASSERT_TRUE(oz::test::waitUntil([&] { return contacts->hasError(); }, 5000));
    ASSERT_TRUE(contacts->value());
    EXPECT_EQ(contacts->value()->at(0).name, "Mall Co");
    EXPECT_EQ(contacts->errorMessage(), "Books are busy.");

    // A good reload clears the error and replaces the old rows, even when the new list is empty.
    answer("directory.contacts", "[]");
    touch({"contacts"});
    ASSERT_TRUE(oz::test::waitUntil([&] { return !contacts->hasError() && contacts->value()->empty(); }, 5000));
}

TEST_F(DataProvidersFixture, DatedProvidersTakeTodayWhenBuilt)
{
    // Must exist before the providers are built, as they take the date then. From 17 March 2026
    // the month starts at 20260301, and six months ending with March begin at 20251001. Neither
    // operation is scripted, so an error is the sign that its answer is in.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 17), QTime(9, 0)));
    auto counts = keepWatching(entryCountsProvider);
    auto trend = keepWatching(monthlyTrendProvider);
    // Both answers must be in before the clock their requests' time limits run on goes away.
    ASSERT_TRUE(oz::test::waitUntil([&] { return counts->hasError() && trend->hasError(); }, 5000));
    EXPECT_EQ(lastBody("ledger.entryCounts"), R"({"monthStart":20260301})");
    EXPECT_EQ(lastBody("reports.monthlyIncomeExpense"), R"({"from":20251001,"months":6})");

}

} // namespace
} // namespace oz::accounting
