#include "accounting/src/providers/accounting_scope.h"

#include "accounting/src/services/books.h"
#include "tests/support/socket_io_peer.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>
#include <toolkit/state/stream_provider.h>
#include <toolkit/state/unimplemented_error.h>

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace oz::accounting {
namespace {

using oz::test::SocketIoPeer;

const char *const kNamespace = "/accounting";

// How many times each live provider below has loaded.
int taxCodeLoads = 0;
int taxCodeAndAccountLoads = 0;

QCoro::Task<int> countedLoad(int *loads)
{
    co_return ++*loads;
}

inline const tk::StreamProvider<int> taxCodesProvider{[](tk::Ref ref) {
    return live<int>(ref, {"tax_codes"}, [] { return countedLoad(&taxCodeLoads); });
}};
inline const tk::StreamProvider<int> taxCodesAndAccountsProvider{[](tk::Ref ref) {
    return live<int>(ref, {"tax_codes", "accounts"}, [] { return countedLoad(&taxCodeAndAccountLoads); });
}};

class AccountingScopeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        taxCodeLoads = 0;
        taxCodeAndAccountLoads = 0;
        m_peer = std::make_unique<SocketIoPeer>(oz::test::SocketIoPeerOptions{.tokens = {"scope-token"}});
        ASSERT_TRUE(m_peer->start()) << m_peer->error().toStdString();
    }

    [[nodiscard]] AccountingSession session() const
    {
        QString url = m_peer->url().toString();
        if (url.endsWith('/'))
            url.chop(1);
        return {.organizationId = "org-1", .organizationName = "Acme Signs", .userName = "Dana Reyes", .isAdmin = true,
                .baseUrl = url, .token = "scope-token"};
    }

    [[nodiscard]] int records(const char *type) const
    {
        return m_peer->count(SocketIoPeer::recordOf(type, {{"nsp", kNamespace}}));
    }

    std::unique_ptr<SocketIoPeer> m_peer;
};

QString failureOfReading(tk::ProviderContainer &scope, const auto &provider)
{
    try {
        scope.read(provider);
    } catch (const tk::UnimplementedError &error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("no failure");
}

TEST_F(AccountingScopeTest, ScopeWithoutASessionFailsOnTheFirstRead)
{
    tk::ProviderContainer scope;
    EXPECT_EQ(failureOfReading(scope, sessionProvider), "AccountingModule provides the session");
    EXPECT_EQ(failureOfReading(scope, booksProvider), "AccountingModule provides the session");
    EXPECT_EQ(failureOfReading(scope, taxCodesProvider), "AccountingModule provides the session");
}

TEST_F(AccountingScopeTest, OneBooksPerScopeWhoseSocketClosesWithTheScope)
{
    auto scope = std::make_unique<tk::ProviderContainer>(std::vector{sessionProvider.overrideWithValue(session())});
    const std::shared_ptr<Books> books = scope->read(booksProvider);
    EXPECT_EQ(scope->read(booksProvider), books);
    EXPECT_EQ(books->session(), session());
    BooksApi *api = &books->api();
    EXPECT_FALSE(api->isScanInbox());
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}})));

    scope.reset();
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("disconnect", {{"nsp", kNamespace}})));
    EXPECT_TRUE(oz::test::waitUntil([&] { return api->isClosed(); }, 5000));

    tk::ProviderContainer reopened({sessionProvider.overrideWithValue(session())});
    EXPECT_NE(reopened.read(booksProvider), books);
    EXPECT_TRUE(oz::test::waitUntil([&] { return records("connection") == 2; }, 5000));
    EXPECT_EQ(records("disconnect"), 1);
}

TEST_F(AccountingScopeTest, ScopeGivenItsOwnBooksLeavesThemOpen)
{
    auto ownApi = std::make_shared<BooksApi>(session().baseUrl, session().token, BooksApiOptions{.scanInbox = true});
    auto own = std::make_shared<Books>(ownApi, session());
    // As a scan inbox does, the owner connects its books itself.
    ownApi->connect();
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}})));
    {
        tk::ProviderContainer scope({sessionProvider.overrideWithValue(session()), booksProvider.overrideWithValue(own)});
        EXPECT_EQ(scope.read(booksProvider), own);
    }
    // A close would have sent the socket's disconnection ahead of the round trip's answer.
    ASSERT_TRUE(m_peer->roundTrip(kNamespace));
    EXPECT_EQ(records("disconnect"), 0);
    EXPECT_FALSE(ownApi->isClosed());
}

TEST_F(AccountingScopeTest, TwoLiveProvidersOfOneTableEachReloadOnceForOneChange)
{
    tk::ProviderContainer scope({sessionProvider.overrideWithValue(session())});
    QObject view;
    std::vector<int> first;
    std::vector<int> second;
    scope.ref().watch(taxCodesProvider, &view, [&](const tk::AsyncValue<int> &value) {
        if (value.value())
            first.push_back(*value.value());
    });
    scope.ref().watch(taxCodesAndAccountsProvider, &view, [&](const tk::AsyncValue<int> &value) {
        if (value.value())
            second.push_back(*value.value());
    });
    ASSERT_TRUE(oz::test::waitUntil([&] { return first.size() == 1 && second.size() == 1; }, 5000));
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", kNamespace}})));

    ASSERT_TRUE(m_peer->emitEvent(kNamespace, "books:changed", tk::Json::array({{{"tables", tk::Json::array({"tax_codes"})}}})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return first.size() == 2 && second.size() == 2; }, 5000));
    // Any further reload would have come from a frame that the round trip's answer follows.
    ASSERT_TRUE(m_peer->roundTrip(kNamespace));

    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    EXPECT_EQ(second, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace oz::accounting
