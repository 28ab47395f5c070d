/*
 * Tests Lookups, through which a page reads the accounting lists and maps and hears when one it
 * has read changes. The first read of a list starts its load and returns it empty at once, so the
 * tests read, wait for the reply and read again. A list the page has not read must cause neither a
 * request nor a callback.
 */
#include "accounting/src/providers/lookups.h"

#include "tests/app/accounting/providers/data_providers_fixture.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using test::DataProvidersFixture;

// Has an active bank, an inactive one, a till and an income account, so the cash filter has
// something to drop both for being inactive and for its subtype.
const QByteArray kAccounts =
    R"([{"id":"a1","code":"1000","name":"Bank","type":"asset","subtype":"bank","isActive":true,"createdAt":20240101},)"
    R"({"id":"a2","code":"1010","name":"Old bank","type":"asset","subtype":"bank","isActive":false,"createdAt":20240101},)"
    R"({"id":"a3","code":"1050","name":"Petty cash","type":"asset","subtype":"cash","isActive":true,"createdAt":20240101},)"
    R"({"id":"a4","code":"4000","name":"Sales","type":"income","subtype":"revenue","isActive":true,"createdAt":20240101}])";
// c1 comes before c2 here while the links of p1 name c2 first, which shows whose order the joined
// names follow.
const QByteArray kContacts =
    R"([{"id":"c1","kind":"customer","name":"Mall Co","paymentTermsDays":30,"isActive":true,"createdAt":20240101},)"
    R"({"id":"c2","kind":"both","name":"Signs Ltd","paymentTermsDays":30,"isActive":true,"createdAt":20240101}])";

class LookupsTest : public DataProvidersFixture
{
protected:
    // Counts the calls back to the page; declared before `lookups` so that it is set up before the
    // callback can use it.
    int changes = 0;
    Lookups lookups{scope.ref(), &view, [this] { ++changes; }};
};

// Reads everything before any reply is waited for. Missing customers come back as nullopt, not as
// an empty string.
TEST_F(LookupsTest, EveryListIsEmptyWhileItLoadsAndNothingFails)
{
    for (const char *operation : {"chart.accounts", "chart.taxCodes", "directory.contacts", "directory.projects", "directory.projectContacts",
                                  "inventory.products", "inventory.warehouses"})
        answer(operation, "[]");
    EXPECT_TRUE(lookups.accounts().empty());
    EXPECT_TRUE(lookups.accountMap().isEmpty());
    EXPECT_TRUE(lookups.cashAccounts().empty());
    EXPECT_TRUE(lookups.taxCodeMap().isEmpty());
    EXPECT_TRUE(lookups.contactMap().isEmpty());
    EXPECT_TRUE(lookups.productMap().isEmpty());
    EXPECT_TRUE(lookups.projectMap().isEmpty());
    EXPECT_TRUE(lookups.warehouseMap().isEmpty());
    EXPECT_TRUE(lookups.projectContacts().isEmpty());
    EXPECT_EQ(lookups.customerNamesOf(QStringLiteral("p1")), std::nullopt);
}

TEST_F(LookupsTest, CashAccountsAreTheActiveBanksAndTillsInListOrder)
{
    answer("chart.accounts", kAccounts);
    // This read is also what starts the load; without it there would be no change to wait for.
    ASSERT_TRUE(lookups.accounts().empty()) << "still loading";
    ASSERT_TRUE(oz::test::waitUntil([&] { return changes > 0; }, 5000)) << "the page hears the list arrive";
    std::vector<QString> cash;
    for (const Account &account : lookups.cashAccounts())
        cash.push_back(account.id);
    EXPECT_EQ(cash, (std::vector<QString>{"a1", "a3"})) << "the inactive bank is left out";
    EXPECT_EQ(lookups.accountMap().value(QStringLiteral("a4")).name, "Sales");
}

// For p1 the links c2, gone, c1 give "Signs Ltd, Mall Co": the unknown id is skipped and link
// order kept. A project with no links and one whose links are all unknown both give nullopt.
TEST_F(LookupsTest, TheCustomersOfAProjectFollowItsLinksAndSkipUnknownContacts)
{
    answer("directory.contacts", kContacts);
    answer("directory.projectContacts", R"({"p1":["c2","gone","c1"],"p2":[],"p3":["gone"]})");
    (void)lookups.contacts();
    (void)lookups.projectContacts();
    // Names need both lists, so a check after just one had arrived could find no customers.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !lookups.contacts().empty() && !lookups.projectContacts().isEmpty(); }, 5000));
    EXPECT_EQ(lookups.customerNamesOf(QStringLiteral("p1")), QStringLiteral("Signs Ltd, Mall Co"));
    EXPECT_EQ(lookups.customerNamesOf(QStringLiteral("p2")), std::nullopt) << "a project without links";
    EXPECT_EQ(lookups.customerNamesOf(QStringLiteral("p3")), std::nullopt) << "links to no known contact";
    EXPECT_TRUE(lookups.customersOf(QStringLiteral("nowhere")).empty());
}

TEST_F(LookupsTest, ANewListReachesThePageOnceAndOnlyForListsItRead)
{
    answer("chart.accounts", kAccounts);
    answer("directory.contacts", kContacts);
    (void)lookups.accounts();
    ASSERT_TRUE(oz::test::waitUntil([&] { return !lookups.accounts().empty(); }, 5000));
    // Lets late callbacks run before the count is taken as the baseline for what follows.
    settle();
    const int before = changes;
    touch({"contacts"});
    settle();
    EXPECT_EQ(changes, before) << "the page never read the contacts";
    EXPECT_EQ(sentCount("directory.contacts"), 0);
    // Shorter than the first list, four accounts against one, so the size tells the new list from
    // the old.
    answer("chart.accounts", R"([{"id":"a1","code":"1000","name":"Bank","type":"asset","subtype":"bank","isActive":true,"createdAt":20240101}])");
    touch({"accounts"});
    ASSERT_TRUE(oz::test::waitUntil([&] { return changes > before; }, 5000));
    EXPECT_EQ(lookups.accounts().size(), 1U) << "the page reads the new list";
    // The wait above ends at the first callback; settling gives a second one the chance to show
    // and fail the exact count.
    settle();
    EXPECT_EQ(changes, before + 1);
}

} // namespace
} // namespace oz::accounting
