/*
 * Runs the live socket of BooksApi against a SocketIoPeer that records what it sees and sends
 * events on demand. The tests share one path: build a client on the peer's address, start
 * recording a stream, call connect(), wait for the peer's "connection" record, then let the peer
 * emit and compare what the stream published. Recording starts before connect() so that nothing
 * published early is missed. Where a test must show that nothing more came, it ends with a round
 * trip or an idle event loop before it reads the counts.
 */
#include "accounting/src/data/remote/books_api.h"

#include "tests/app/accounting/data/remote/books_api_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/socket_io_peer.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

#include <memory>

namespace oz::accounting {
namespace {

using oz::test::SocketIoPeer;
using test::Recorded;

const QString kToken = QStringLiteral("books-token");
const char *const kNamespace = "/accounting";

// Retries come 30 to 60 milliseconds apart with no random spread, so the test that brings the peer
// down twice reconnects quickly and with the same timing on each run.
BooksApiOptions quickReconnection(bool scanInbox = false)
{
    using std::chrono::milliseconds;
    return {.scanInbox = scanInbox,
            .socket = {.reconnectionDelay = milliseconds(30), .reconnectionDelayMax = milliseconds(60), .randomizationFactor = 0.0}};
}

class BooksApiSocketTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The peer is given kToken as its one token; the last test relies on this to be refused
        // with a different one.
        m_peer = std::make_unique<SocketIoPeer>(oz::test::SocketIoPeerOptions{.tokens = {kToken}});
        ASSERT_TRUE(m_peer->start()) << m_peer->error().toStdString();
    }

    [[nodiscard]] QString baseUrl() const
    {
        QString url = m_peer->url().toString();
        return url.endsWith('/') ? url.chopped(1) : url;
    }

    [[nodiscard]] int connections() const { return m_peer->count(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}})); }

    // The auth payload of the namespace's first connection, once it has come.
    [[nodiscard]] tk::Json connectedAuth() const
    {
        const auto connection = m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}}));
        // The fallback text makes a missing connection show up as a readable mismatch in the
        // caller's comparison instead of a dereferenced empty result.
        return connection ? connection->at("auth") : tk::Json("no connection");
    }

    bool serverSends(const char *event, tk::Json payload)
    {
        // The outer array holds the event's arguments, so a payload that is itself a list still
        // arrives as one argument.
        return m_peer->emitEvent(kNamespace, event, tk::Json::array({std::move(payload)}));
    }

    std::unique_ptr<SocketIoPeer> m_peer;
};

TEST_F(BooksApiSocketTest, AuthIsTheTokenAndTheDeviceWithoutAScanInboxKey)
{
    BooksApi api(baseUrl(), kToken, quickReconnection());
    api.connect();
    // Comparing the whole dump also catches a key that should be absent, such as a scanInbox sent
    // as false.
    EXPECT_EQ(connectedAuth().dump(), (tk::Json{{"token", "books-token"}, {"device", "desktop"}}).dump());
}

TEST_F(BooksApiSocketTest, ScanInboxAddsItsFlagToTheAuth)
{
    BooksApi api(baseUrl(), kToken, quickReconnection(true));
    api.connect();
    EXPECT_EQ(connectedAuth().dump(), (tk::Json{{"token", "books-token"}, {"device", "desktop"}, {"scanInbox", true}}).dump());
}

TEST_F(BooksApiSocketTest, ConnectTwiceOpensOneSocket)
{
    BooksApi api(baseUrl(), kToken, quickReconnection());
    Recorded<ChangeSet> changes(api.changes());
    api.connect();
    api.connect();
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}})));
    // A second socket would publish what the server sends a second time.
    ASSERT_TRUE(serverSends("books:changed", {{"tables", tk::Json::array({"accounts"})}}));
    ASSERT_TRUE(changes.waitForValues(1));
    // The round trip gives a second copy of the event time to arrive before the values are
    // counted.
    ASSERT_TRUE(m_peer->roundTrip(QString::fromUtf8(kNamespace)));
    EXPECT_EQ(changes.values().size(), 1u);
    EXPECT_EQ(connections(), 1);
}

TEST_F(BooksApiSocketTest, BooksChangedPublishesItsTextTablesAndIgnoresOtherShapes)
{
    BooksApi api(baseUrl(), kToken, quickReconnection());
    Recorded<ChangeSet> changes(api.changes());
    api.connect();
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}})));

    // The first five payloads publish nothing: an empty list, a list without text, text in place
    // of a list, a wrong key and a bare list. The sixth loses its 7 and gives {"payments"}; the
    // seventh names "accounts" twice and gives it once. That makes two values to wait for.
    ASSERT_TRUE(serverSends("books:changed", {{"tables", tk::Json::array()}}));
    ASSERT_TRUE(serverSends("books:changed", {{"tables", tk::Json::array({1, 2})}}));
    ASSERT_TRUE(serverSends("books:changed", {{"tables", "payments"}}));
    ASSERT_TRUE(serverSends("books:changed", {{"table", tk::Json::array({"payments"})}}));
    ASSERT_TRUE(serverSends("books:changed", tk::Json::array({"payments"})));
    ASSERT_TRUE(serverSends("books:changed", {{"tables", tk::Json::array({"payments", 7})}}));
    ASSERT_TRUE(serverSends("books:changed", {{"tables", tk::Json::array({"accounts", "tax_codes", "accounts"})}}));
    ASSERT_TRUE(changes.waitForValues(2));
    ASSERT_TRUE(m_peer->roundTrip(QString::fromUtf8(kNamespace)));

    // Nothing came before the first valid event: neither the first connection nor the others.
    EXPECT_EQ(changes.values(), (std::vector<ChangeSet>{{"payments"}, {"accounts", "tax_codes"}}));
}

TEST_F(BooksApiSocketTest, EveryReconnectionPublishesTheFullTableSetOnce)
{
    BooksApi api(baseUrl(), kToken, quickReconnection());
    Recorded<ChangeSet> changes(api.changes());
    api.connect();
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}})));

    // Two rounds, because a resync that worked for the first reconnection alone would pass with
    // one. Round 1 waits for one value in total and round 2 for two.
    for (int reconnection = 1; reconnection <= 2; ++reconnection) {
        m_peer->kill();
        ASSERT_TRUE(m_peer->start()) << m_peer->error().toStdString();
        ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}})));
        ASSERT_TRUE(changes.waitForValues(std::size_t(reconnection)));
    }
    // An ordinary event closes the sequence: a full set published twice for one reconnection would
    // take a place in the list and break the comparison below.
    ASSERT_TRUE(serverSends("books:changed", {{"tables", tk::Json::array({"quotes"})}}));
    ASSERT_TRUE(changes.waitForValues(3));
    ASSERT_TRUE(m_peer->roundTrip(QString::fromUtf8(kNamespace)));

    // The size is pinned because the next comparison has fullTableSet() on both sides and would
    // still hold if a table were missing from it.
    EXPECT_EQ(fullTableSet().size(), 29u);
    EXPECT_EQ(changes.values(), (std::vector<ChangeSet>{fullTableSet(), fullTableSet(), {"quotes"}}));
}

TEST_F(BooksApiSocketTest, ScanReceivedRelaysMapsOnly)
{
    BooksApi api(baseUrl(), kToken, quickReconnection(true));
    Recorded<tk::Json> scans(api.relayedScans());
    api.connect();
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}})));

    const tk::Json scan{{"vendor", "Paper Co"}, {"totalMinor", 12500}};
    // Text and a list wrapped around a valid scan go first, so if either were relayed it would
    // come ahead of the map in the recorded values.
    ASSERT_TRUE(serverSends("scan:received", "not a scan"));
    ASSERT_TRUE(serverSends("scan:received", tk::Json::array({scan})));
    ASSERT_TRUE(serverSends("scan:received", scan));
    ASSERT_TRUE(scans.waitForValues(1));
    ASSERT_TRUE(m_peer->roundTrip(QString::fromUtf8(kNamespace)));

    EXPECT_EQ(scans.values(), std::vector<tk::Json>{scan});
}

TEST_F(BooksApiSocketTest, CloseLeavesTheNamespaceAndConnectAfterCloseOpensNothing)
{
    BooksApi api(baseUrl(), kToken, quickReconnection());
    Recorded<ChangeSet> changes(api.changes());
    api.connect();
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}})));

    oz::test::waitForTask(api.close());
    // Waiting for the peer's own record shows that the client left the namespace, not merely that
    // close() finished on its side.
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("disconnect", {{"nsp", kNamespace}})));
    api.connect();
    ASSERT_TRUE(serverSends("books:changed", {{"tables", tk::Json::array({"accounts"})}}));
    ASSERT_TRUE(m_peer->roundTrip(QString::fromUtf8(kNamespace)));

    EXPECT_EQ(connections(), 1);
    EXPECT_TRUE(changes.isDone());
    EXPECT_TRUE(changes.values().empty());
}

TEST_F(BooksApiSocketTest, ConnectAfterCloseCreatesNoSocket)
{
    BooksApi api(baseUrl(), kToken, quickReconnection());
    oz::test::waitForTask(api.close());
    api.connect();
    // Running the loop until idle gives a socket wrongly created by connect() a chance to start
    // before the count is read.
    ASSERT_TRUE(oz::test::runUntilIdle());
    EXPECT_EQ(connections(), 0);
}

TEST_F(BooksApiSocketTest, RefusedSocketPrintsNoToken)
{
    // The capture outlives the inner block, so lines printed while the client is closed and
    // destroyed are checked too.
    oz::test::ConsoleCapture console;
    {
        BooksApi api(baseUrl(), QStringLiteral("refused-secret"), quickReconnection());
        api.connect();
        ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("refused", {{"nsp", kNamespace}})));
        ASSERT_TRUE(oz::test::runUntilIdle());
        oz::test::waitForTask(api.close());
    }
    for (const QString &line : console.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("refused-secret"))) << line.toStdString();
}

} // namespace
} // namespace oz::accounting
