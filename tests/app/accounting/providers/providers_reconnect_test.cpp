/*
 * Checks which provider loads are sent again after the books' Socket.IO connection drops and comes
 * back. A peer accepts the socket and hands HTTP calls on to a loopback server, whose request log
 * tells how often an operation was loaded. The test connects, watches the providers, waits for
 * their first loads, drops the connection and compares the counts once a second connection is up.
 * A marker call sent after the reloads bounds the wait, so a missing reload can be asserted
 * without sleeping.
 */
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/services/books.h"
#include "tests/app/accounting/data/remote/books_api_fixture.h"
#include "tests/support/fake_server.h"
#include "tests/support/socket_io_peer.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace oz::accounting {
namespace {

using namespace std::chrono_literals;
using oz::test::FakeServer;
using oz::test::RecordedRequest;
using oz::test::SocketIoPeer;

// Put before an operation's name, this gives the whole request path: chart.accounts is counted
// under /accounting/rpc/chart.accounts.
const QString kReconnectRpc = QStringLiteral("/accounting/rpc/");
const QString kBooksNamespace = QStringLiteral("/accounting");

// Books whose socket reaches the Socket.IO peer and whose POSTs the peer hands on to a loopback
// server, which answers none of them (the providers' values do not matter here, only which
// operations they send), and an accounting scope over them.
class ProvidersReconnectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The peer must be running before the session is built, because its url becomes the base
        // address of the books. It accepts the same token as the session carries.
        m_peer = std::make_unique<SocketIoPeer>(oz::test::SocketIoPeerOptions{.tokens = {"reconnect-token"},
                                                                              .forwardHttpTo = m_server.port()});
        ASSERT_TRUE(m_peer->start()) << m_peer->error().toStdString();
        const AccountingSession session{.organizationId = "org-1", .organizationName = "Acme Signs",
                                        .userName = "Dana Reyes", .isAdmin = true,
                                        .baseUrl = m_peer->url().toString(), .token = "reconnect-token"};
        BooksApiOptions options;
        // A fixed 20 ms delay with no random spread keeps the reconnection well within the 5
        // second waits.
        options.socket.reconnectionDelay = 20ms;
        options.socket.randomizationFactor = 0;
        m_books = std::make_shared<Books>(std::make_shared<BooksApi>(session.baseUrl, session.token, options), session);
        m_scope = std::make_unique<tk::ProviderContainer>(
            std::vector{sessionProvider.overrideWithValue(session), booksProvider.overrideWithValue(m_books)});
    }

    // The callback is empty because the requests are what counts. The watch belongs to m_view,
    // which lives as long as the fixture, so a provider is still watched when the connection
    // returns.
    template<class P>
    void keepWatching(const P &provider)
    {
        m_scope->ref().watch(provider, &m_view, [](const typename P::Value &) {});
    }

    // Compares whole paths over the server's full log, so the first load counts along with any
    // reload.
    [[nodiscard]] int sent(const QString &operation) const
    {
        int count = 0;
        for (const RecordedRequest &request : m_server.requests())
            count += request.path == kReconnectRpc + operation ? 1 : 0;
        return count;
    }
    // Is satisfied by `count` or more requests, so a surplus one goes unnoticed here; the exact
    // numbers are compared at the end of the test.
    [[nodiscard]] bool waitForSent(const QString &operation, int count) const
    {
        return oz::test::waitUntil([&] { return sent(operation) >= count; }, 5000);
    }
    // Counts the connections recorded so far, not the open ones: a drop and a return take it from
    // 1 to 2.
    [[nodiscard]] int connections() const
    {
        return m_peer->count(SocketIoPeer::recordOf("connection", {{"nsp", kBooksNamespace.toStdString()}}));
    }

    // Members are destroyed from the last to the first: m_view goes before the scope it watches,
    // and the server outlives the peer that forwards to it.
    FakeServer m_server;
    std::unique_ptr<SocketIoPeer> m_peer;
    std::shared_ptr<Books> m_books;
    std::unique_ptr<tk::ProviderContainer> m_scope;
    QObject m_view;
};

TEST_F(ProvidersReconnectTest, ADroppedSocketReconnectsAndReloadsAllButTheCatalogAndMaterials)
{
    // Operation sent by each watched provider, and whether a reconnection loads it again.
    const std::map<QString, bool> reloads{
        {"chart.accounts", true},        {"settings.load", true},
        {"directory.contacts", true},    {"payments.onAccount", true},       {"documents.load", true},
        {"autoQuotes.lineTasks", true},  {"ledger.recentEntries", true},     {"budgets.list", true},
        {"directory.members", false},    {"catalog.products", false},        {"saleProducts.list", false},
        {"catalog.optionGroups", false}, {"saleProducts.materials", false},  {"materials.groups", false},
        {"materials.productGroups", false}, {"materials.usage", false},
    };
    // The first connection is up before anything is watched, so the one connection change the
    // providers live through is the drop below.
    m_books->api().connect();
    ASSERT_TRUE(oz::test::waitUntil([&] { return connections() == 1; }, 5000));
    keepWatching(accountsProvider);
    keepWatching(settingsProvider);
    keepWatching(contactsProvider);
    keepWatching(onAccountProvider);
    keepWatching(documentProvider("d1"));
    keepWatching(quoteLineTasksProvider("q1"));
    keepWatching(journalEntriesProvider);
    keepWatching(budgetsProvider);
    keepWatching(membersByNameProvider);
    keepWatching(catalogProductsProvider);
    keepWatching(saleProductsProvider);
    keepWatching(optionGroupsProvider);
    keepWatching(saleProductMaterialsProvider);
    keepWatching(materialGroupsProvider);
    keepWatching(productMaterialGroupsProvider);
    keepWatching(materialUsageProvider);
    // Each first load must be in the log before the drop. One that arrived later would look like a
    // reload.
    for (const auto &[operation, reloaded] : reloads)
        ASSERT_TRUE(waitForSent(operation, 1)) << operation.toStdString();

    ASSERT_TRUE(m_peer->dropConnections(kBooksNamespace));
    ASSERT_TRUE(oz::test::waitUntil([&] { return connections() == 2; }, 5000)) << "the books' socket did not reconnect";
    for (const auto &[operation, reloaded] : reloads) {
        // A reload that must come can be waited for; one that must not come is ruled out after the
        // marker call.
        if (reloaded) {
            ASSERT_TRUE(waitForSent(operation, 2)) << operation.toStdString() << " did not reload";
        }
    }
    // Every reload starts on the one change set of the reconnection, before this call is made:
    // once its answer is back, a reload that was to come has come.
    ASSERT_TRUE(test::finished(m_books->api().call(QStringLiteral("marker.afterReloads"))).finished);
    // The marker in the log shows that the call reached the server and did not finish unsent.
    ASSERT_EQ(sent("marker.afterReloads"), 1);
    // Exact counts: chart.accounts must stand at 2, its first load and one reload, and
    // catalog.products still at 1. A third request would fail too.
    for (const auto &[operation, reloaded] : reloads)
        EXPECT_EQ(sent(operation), reloaded ? 2 : 1) << operation.toStdString();
}

} // namespace
} // namespace oz::accounting
