/*
 * Runs the watch streams of BooksApi against a fake server while the test decides when a load
 * ends. A stream's loader comes from loaderOf: it counts the start in Gates and parks a completer
 * there, the test waits for that count and then passes or fails the oldest completer, and Recorded
 * collects what the stream delivers. Changes come from touch, whose reply names the touched table.
 * Wait for the start before ending a load, since pass and fail take the front of a queue that must
 * not be empty.
 */
#include "accounting/src/data/remote/books_api.h"

#include "tests/app/accounting/data/remote/books_api_fixture.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>

namespace oz::accounting {
namespace {

using oz::test::RecordedRequest;
using oz::test::ScriptedReply;
using test::Recorded;

// Loads that wait until the test lets each one finish, with a value or a failure.
struct Gates {
    // Oldest load first. A completer stays here until pass or fail has ended its load, and front()
    // on an empty deque is undefined behaviour.
    std::deque<tk::Completer<int>> pending;
    // Counts starts and doesn't go down when a load ends, so 2 means that a second load began,
    // whatever became of the first.
    int started = 0;

    void pass(int value)
    {
        pending.front().complete(value);
        pending.pop_front();
    }
    void fail(const char *why)
    {
        pending.front().completeError(std::make_exception_ptr(std::runtime_error(why)));
        pending.pop_front();
    }
};

// The future is taken by value so that the coroutine's frame owns it while suspended; a reference
// could dangle once the call that made it is over.
QCoro::Task<int> gatedLoad(tk::Future<int> gate)
{
    co_return co_await gate;
}

// The loader shares ownership of the gates, so copies of it count in the same place and it stays
// usable as long as a stream holds it. It isn't a coroutine itself: one would read its captures
// through the lambda object, which may be gone on resumption.
std::function<QCoro::Task<int>()> loaderOf(std::shared_ptr<Gates> gates)
{
    return [gates] {
        ++gates->started;
        gates->pending.emplace_back();
        return gatedLoad(gates->pending.back().future());
    };
}

class BooksApiWatchTest : public testing::Test
{
protected:
    BooksApiWatchTest()
    {
        // Every call touches the tables named by its operation, such as "touch.contacts".
        server.setFallback([](const RecordedRequest &request) {
            // Takes what follows the last dot: "/accounting/rpc/touch.contacts" gives "contacts".
            const QString table = request.path.section('.', -1);
            return ScriptedReply::json(200, QStringLiteral(R"({"result":null,"touched":["%1"]})").arg(table).toUtf8());
        });
    }

    // Returns once the call has finished, an empty failure meaning success. A reload may still be
    // queued then, so tests go on with waitUntil for an expected load or settle for an unwanted
    // one.
    void touch(const QString &table) { EXPECT_EQ(test::finished(api.call("touch." + table)).failure, QString()); }

    // Lets the event loop deliver whatever it has queued.
    static void settle() { ASSERT_TRUE(oz::test::runUntilIdle()); }

    // Declared before the client, which reads the server's address while being built and is
    // destroyed first.
    oz::test::FakeServer server;
    BooksApi api{server.baseUrl().toString(), QStringLiteral("t")};
    std::shared_ptr<Gates> gates = std::make_shared<Gates>();
};

TEST_F(BooksApiWatchTest, LoadsWhenListenedToAndAfterEachMatchingChange)
{
    Recorded<int> values(api.watch<int>({"contacts", "projects"}, loaderOf(gates)));
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 1; }, 5000));
    gates->pass(1);
    ASSERT_TRUE(values.waitForValues(1));

    touch("accounts");
    // Gives a mistaken reload the chance to start; without this the count could still be 1 merely
    // because nothing had run yet.
    settle();
    EXPECT_EQ(gates->started, 1);
    touch("projects");
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 2; }, 5000));
    gates->pass(2);
    ASSERT_TRUE(values.waitForValues(2));

    EXPECT_EQ(values.values(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(values.errors().isEmpty());
}

// One reply may touch several tables: a stream reloads when any of them is one it watches,
// wherever that table falls in the change set and in the stream's own tables.
TEST_F(BooksApiWatchTest, AChangeOfSeveralTablesReloadsAStreamThatWatchesALaterOne)
{
    // Without its own route this call would get the fallback's answer, which touches a table
    // called "several".
    server.route("POST", "/accounting/rpc/touch.several",
                 ScriptedReply::json(200, R"({"result":null,"touched":["accounts","contacts","projects"]})"));
    const auto ownGates = std::make_shared<Gates>();
    Recorded<int> lastOnly(api.watch<int>({"projects"}, loaderOf(gates)));
    // "budgets" isn't in the reply, so the match has to come from this stream's second table,
    // while "projects" is also the last of the reply's three.
    Recorded<int> lastOfItsOwn(api.watch<int>({"budgets", "projects"}, loaderOf(ownGates)));
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 1 && ownGates->started == 1; }, 5000));
    gates->pass(1);
    ownGates->pass(1);
    ASSERT_TRUE(lastOnly.waitForValues(1));
    ASSERT_TRUE(lastOfItsOwn.waitForValues(1));

    EXPECT_EQ(test::finished(api.call("touch.several")).failure, QString());
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 2 && ownGates->started == 2; }, 5000));
    gates->pass(2);
    ownGates->pass(2);
    ASSERT_TRUE(lastOnly.waitForValues(2));
    ASSERT_TRUE(lastOfItsOwn.waitForValues(2));
    EXPECT_EQ(lastOnly.values(), (std::vector<int>{1, 2}));
    EXPECT_EQ(lastOfItsOwn.values(), (std::vector<int>{1, 2}));
}

TEST_F(BooksApiWatchTest, ManyChangesDuringOneLoadGiveExactlyOneFurtherLoad)
{
    Recorded<int> values(api.watch<int>({"contacts"}, loaderOf(gates)));
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 1; }, 5000));

    // All three changes arrive while the first load is held at its gate. They leave one reload
    // owed, so the total is 1 + 1 = 2 loads, not 4.
    touch("contacts");
    touch("contacts");
    touch("contacts");
    settle();
    EXPECT_EQ(gates->started, 1); // one load at a time
    gates->pass(1);
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 2; }, 5000));
    gates->pass(2);
    ASSERT_TRUE(values.waitForValues(2));
    // Lets a surplus third load start before the count is checked.
    settle();

    EXPECT_EQ(gates->started, 2);
    EXPECT_EQ(values.values(), (std::vector<int>{1, 2}));
}

TEST_F(BooksApiWatchTest, AnErrorShowsOnlyUntilTheFirstValue)
{
    Recorded<int> values(api.watch<int>({"payments"}, loaderOf(gates)));
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 1; }, 5000));
    gates->fail("The books are offline.");
    ASSERT_TRUE(values.waitForErrors(1));

    // The failed load didn't end the stream: the next change loads again.
    touch("payments");
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 2; }, 5000));
    gates->pass(5);
    ASSERT_TRUE(values.waitForValues(1));

    touch("payments");
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 3; }, 5000));
    gates->fail("Still offline.");
    // The second failure should deliver nothing, so there is no event to wait for and the loop is
    // run until idle instead.
    settle();

    EXPECT_EQ(values.errors(), QStringList{"The books are offline."});
    EXPECT_EQ(values.values(), std::vector<int>{5});
    EXPECT_FALSE(values.isDone());
}

TEST_F(BooksApiWatchTest, CancellingDuringALoadDeliversNothingFromIt)
{
    Recorded<int> values(api.watch<int>({"budgets"}, loaderOf(gates)));
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 1; }, 5000));

    // The load's completer is still queued in the gates, so the pass below has something to end.
    // The touch after it checks that a cancelled stream no longer reacts to changes either.
    values.subscription().cancel();
    gates->pass(1);
    touch("budgets");
    settle();

    EXPECT_TRUE(values.values().empty());
    EXPECT_TRUE(values.errors().isEmpty());
    EXPECT_EQ(gates->started, 1);
}

// The stream's state belongs to its client: a load still running when the client goes ends
// into a value nobody takes, and the stream hears nothing of it.
TEST_F(BooksApiWatchTest, ALoadThatEndsAfterItsClientIsGoneDeliversNothing)
{
    // A client of its own, as the fixture's lives until the test is over and couldn't be dropped
    // during a load.
    auto client = std::make_unique<BooksApi>(server.baseUrl().toString(), QStringLiteral("t"));
    Recorded<int> values(client->watch<int>({"contacts"}, loaderOf(gates)));
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 1; }, 5000));

    client.reset();
    gates->pass(1);
    settle();

    EXPECT_TRUE(values.values().empty());
    EXPECT_TRUE(values.errors().isEmpty());
}

TEST_F(BooksApiWatchTest, TwoStreamsOfOneTableEachReloadOnceForOneChange)
{
    auto otherGates = std::make_shared<Gates>();
    Recorded<int> first(api.watch<int>({"tax_codes"}, loaderOf(gates)));
    Recorded<int> second(api.watch<int>({"tax_codes", "accounts"}, loaderOf(otherGates)));
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 1 && otherGates->started == 1; }, 5000));
    // The first values aren't awaited: whether the change comes before or after them, one further
    // load is due for each stream.
    gates->pass(1);
    otherGates->pass(10);

    touch("tax_codes");
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 2 && otherGates->started == 2; }, 5000));
    gates->pass(2);
    otherGates->pass(20);
    ASSERT_TRUE(first.waitForValues(2));
    ASSERT_TRUE(second.waitForValues(2));
    settle();

    EXPECT_EQ(first.values(), (std::vector<int>{1, 2}));
    EXPECT_EQ(second.values(), (std::vector<int>{10, 20}));
}

TEST_F(BooksApiWatchTest, CloseDoesNotEndAWatchStream)
{
    Recorded<int> values(api.watch<int>({"contacts"}, loaderOf(gates)));
    ASSERT_TRUE(oz::test::waitUntil([&] { return gates->started == 1; }, 5000));
    gates->pass(1);
    ASSERT_TRUE(values.waitForValues(1));

    oz::test::waitForTask(api.close());
    settle();

    EXPECT_FALSE(values.isDone());
    EXPECT_EQ(values.values(), std::vector<int>{1});
}

} // namespace
} // namespace oz::accounting
