/*
 * Checks the tax providers, above all the tax return, which is put together from two calls:
 * tax.prepare for the boxes, then tax.transactions for the lines behind them. The tests hold it to
 * that order and to giving no value when either call fails. The shared live-load check covers the
 * periods and the return with their request bodies and tables.
 */
#include "accounting/src/providers/ledger_providers.h"
#include "tests/app/accounting/providers/data_providers_fixture.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting::test {
namespace {

// Both ends are sent, as whole numbers: 1 January 2025 becomes 20250101 and 31 March 20250331.
const DateSpan kFirstQuarter{QDate(2025, 1, 1), QDate(2025, 3, 31)};
const QByteArray kPreparedReturn =
    R"({"lines":[{"box":"1a","label":"Standard rated supplies","net":30000,"tax":1500,"section":"Sales"}],)"
    R"("outputTax":1500,"inputTax":400})";
const QByteArray kQuarterTransactions =
    R"([{"date":20250305,"number":"INV-0001","memo":"Banner","contactName":null,"taxCode":"SR","direction":"sales",)"
    R"("net":30000,"tax":1500}])";

// The return's case counts tax.transactions, the second call. It needs tax.prepare answered as
// well, because without a prepared return the transactions are not asked for.
INSTANTIATE_TEST_SUITE_P(
    TaxProviders, LiveLoadCheck,
    testing::Values(LiveLoadCase{"PeriodsSevenBack", watching(taxPeriodsProvider), "tax.periods", R"({"back":7})",
                                 {"tax_returns", "settings", "journal_entries"}, Unwatched::dropped},
                    LiveLoadCase{"ReturnOfASpan", watching(taxReturnProvider(kFirstQuarter)), "tax.transactions",
                                 R"({"span":{"start":20250101,"end":20250331}})",
                                 {"journal_entries", "journal_lines", "accounts", "tax_codes", "tax_returns"},
                                 Unwatched::dropped, kQuarterTransactions, {{"tax.prepare", kPreparedReturn}}}),
    liveLoadCaseName);

class TaxProvidersTest : public DataProvidersFixture
{
};

TEST_F(TaxProvidersTest, AReturnHoldsThePreparedBoxesAndTheLinesBehindThem)
{
    answer("tax.prepare", kPreparedReturn);
    answer("tax.transactions", kQuarterTransactions);
    auto view = keepWatching(taxReturnProvider(kFirstQuarter));
    // Waits for either ending, so a failed load stops the test at once with its message and not
    // after 5 seconds without one.
    ASSERT_TRUE(oz::test::waitUntil([&] { return view->value() || view->hasError(); }, 5000));
    ASSERT_TRUE(view->value()) << view->errorMessage().toStdString();
    EXPECT_EQ(lastBody("tax.prepare"), R"({"span":{"start":20250101,"end":20250331}})");
    // Output tax less input tax: 1500 - 400 = 1100.
    EXPECT_EQ(view->value()->result.net(), 1100);
    ASSERT_EQ(view->value()->result.lines.size(), 1u);
    EXPECT_EQ(view->value()->result.lines[0].box, "1a");
    ASSERT_EQ(view->value()->transactions.size(), 1u);
    EXPECT_EQ(view->value()->transactions[0].number, "INV-0001");

    // Starts at -1, so a call that was never sent cannot pass for one at index 0. If a path occurs
    // more than once, its last index stays.
    int prepareIndex = -1;
    int transactionsIndex = -1;
    for (int index = 0; index < server.requestCount(); ++index) {
        const QString &path = server.requests().at(index).path;
        prepareIndex = path.endsWith("tax.prepare") ? index : prepareIndex;
        transactionsIndex = path.endsWith("tax.transactions") ? index : transactionsIndex;
    }
    // If the transactions were never asked for, their index would still be -1 and the comparison
    // would fail.
    EXPECT_LT(prepareIndex, transactionsIndex);
}

TEST_F(TaxProvidersTest, AReturnThatCannotBePreparedFailsWithoutAskingForItsTransactions)
{
    // The transactions do have an answer ready, so the count of 0 below comes from the provider
    // stopping and not from a missing route.
    fail("tax.prepare");
    answer("tax.transactions", kQuarterTransactions);
    auto view = keepWatching(taxReturnProvider(kFirstQuarter));
    ASSERT_TRUE(oz::test::waitUntil([&] { return view->hasError(); }, 5000));
    EXPECT_EQ(view->errorMessage(), "Books are busy.");
    EXPECT_EQ(view->value(), nullptr);
    EXPECT_EQ(sentCount("tax.transactions"), 0);
}

// The boxes arrived here, yet the view must not show them alone: half a return counts as a failed
// one.
TEST_F(TaxProvidersTest, APreparedReturnWhoseTransactionsFailHasNoValue)
{
    answer("tax.prepare", kPreparedReturn);
    fail("tax.transactions");
    auto view = keepWatching(taxReturnProvider(kFirstQuarter));
    ASSERT_TRUE(oz::test::waitUntil([&] { return view->hasError(); }, 5000));
    EXPECT_EQ(view->errorMessage(), "Books are busy.");
    EXPECT_EQ(view->value(), nullptr);
}

} // namespace
} // namespace oz::accounting::test
