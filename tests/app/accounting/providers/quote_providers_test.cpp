/*
 * Checks the quote providers: the shared live-load check covers the list, one quote and the tasks
 * of its lines, and two further tests look at the values and at how streams are shared. Those
 * tests set a canned answer first, then watch, then wait for the value or for a number of
 * requests.
 */
#include "accounting/src/providers/trade_providers.h"
#include "tests/app/accounting/providers/data_providers_fixture.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting::test {
namespace {

const QByteArray kQuoteRow =
    R"({"id":"q1","number":"Q-0001","contactId":"c1","date":20250301,"expiryDate":"2025-03-31","status":"open",)"
    R"("projectId":null,"reference":"PO 7","notes":null,"terms":null,"subtotalMinor":10000,"taxMinor":500,)"
    R"("totalMinor":10500,"invoiceDocumentId":null,"createdBy":"u1","createdAt":"2025-03-01T09:00:00Z",)"
    R"("workspaceProjectId":null,"supersedesId":null,"discountPercent":null})";
// Embeds the quote row, so the list's shape and the bundle's `quote` stay the same text.
const QByteArray kQuoteBundle = R"({"quote":)" + kQuoteRow + R"(,"lines":[],"contact":null,"invoice":null})";

INSTANTIATE_TEST_SUITE_P(
    QuoteProviders, LiveLoadCheck,
    testing::Values(LiveLoadCase{"Quotes", watching(quotesProvider), "quotes.list", "{}", {"quotes"}},
                    LiveLoadCase{"OneQuote", watching(quoteProvider("q1")), "quotes.load", R"({"id":"q1"})",
                                 {"quotes", "quote_lines", "trade_documents", "contacts"}, Unwatched::dropped, kQuoteBundle},
                    LiveLoadCase{"TasksOfTheLines", watching(quoteLineTasksProvider("q1")), "autoQuotes.lineTasks",
                                 R"({"quoteId":"q1"})", {"quote_lines", "quote_line_tasks"}, Unwatched::dropped}),
    liveLoadCaseName);

class QuoteProvidersTest : public DataProvidersFixture
{
};

TEST_F(QuoteProvidersTest, LineTasksAreKeyedByTheirLine)
{
    answer("autoQuotes.lineTasks", R"([{"lineId":"l1","taskIds":[1,2],"changed":true},)"
                                   R"({"lineId":"l2","taskIds":[],"changed":false}])");
    auto tasks = keepWatching(quoteLineTasksProvider("q1"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return tasks->value() != nullptr; }, 5000));
    // The task ids in the reply have no place in the expected value; a line keeps its `changed`
    // flag under its id.
    EXPECT_EQ(*tasks->value(), (QHash<QString, LineTasks>{{"l1", {.changed = true}}, {"l2", {.changed = false}}}));
}

TEST_F(QuoteProvidersTest, EachOpenQuoteHasItsOwnStream)
{
    answer("quotes.load", kQuoteBundle);
    auto first = keepWatching(quoteProvider("q1"));
    // A second watch of q1 must join the first one's stream: three watches, but two requests.
    keepWatching(quoteProvider("q1"));
    keepWatching(quoteProvider("q2"));
    ASSERT_TRUE(waitForSent("quotes.load", 2));
    // A request in the log does not mean its answer has been read, so the value needs a wait of
    // its own.
    ASSERT_TRUE(oz::test::waitUntil([&] { return first->value() != nullptr; }, 5000));
    EXPECT_EQ(first->value()->quote.number, "Q-0001");

    // One change to quote_lines reloads both open quotes once, which takes the count from 2 to 4,
    // two requests for each id.
    touch({"quote_lines"});
    ASSERT_TRUE(waitForSent("quotes.load", 4));
    EXPECT_EQ(sentBodies("quotes.load"), (QStringList{R"({"id":"q1"})", R"({"id":"q1"})", R"({"id":"q2"})", R"({"id":"q2"})"}));
}

} // namespace
} // namespace oz::accounting::test
