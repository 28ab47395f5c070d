/*
 * Checks how CompanyListNotifier turns company events, channel errors and connection states into a
 * list, a loading flag and an error, and how it keeps the selected company in step. The first
 * fixture leaves its channel unconnected and hands changes or signals straight to the objects. The
 * second runs a real client against a scripted Socket.IO peer, where a request must be seen by the
 * peer before it is answered. Results that come through the event loop are awaited with
 * waitUntil() rather than read at once.
 */
#include "notifiers/company_list_notifier.h"

#include "core/models/current_user.h"
#include "tests/app/core/api/websocket_clients/realtime_fixture.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The two-argument arg() fills both places in one pass, so a "%1" inside a name would stay as it
// is. Text is not escaped for JSON, so a quote in a name would break the parse. Description and
// creation time are fixed, so two companies with the same id and name compare equal.
Company companyNamed(const char *id, const char *name)
{
    return Company::fromJson(tk::Json::parse(
        QStringLiteral(R"({"id":"%1","name":"%2","description":"","createdAt":"2024-03-01T08:00:00.000Z"})")
            .arg(QLatin1String(id), QLatin1String(name))
            .toStdString()));
}

// The notifier holds a plain pointer to `selected`, which must therefore be declared before it and
// so outlive it.
class CompanyListNotifierTest : public testing::Test
{
protected:
    // Keeps the list's order, since the tests check where a company lands as well as whether it is
    // there.
    [[nodiscard]] std::vector<QString> names() const
    {
        std::vector<QString> names;
        for (const Company &company : notifier.state().companies)
            names.push_back(company.name);
        return names;
    }

    // Applies the event directly, with no socket or event loop, so its effect can be read on the
    // next line. Leaving out `company` gives an event that carries only an id.
    void change(CompanyChangeType type, const char *id, std::optional<Company> company = std::nullopt)
    {
        notifier.applyChange(CompanyChangeEvent{.type = type, .companyId = QString::fromLatin1(id), .company = std::move(company)});
    }

    TransportFixture fixture;
    std::shared_ptr<CompanyWebSocketClient> client = std::make_shared<CompanyWebSocketClient>(fixture.baseUrl(), &noToken);
    SelectedCompanyNotifier selected;
    CompanyListNotifier notifier{client, &selected};
};

QCoro::Task<QString> refusedToken()
{
    throw std::runtime_error("no token");
    // Not reached, but it makes the function a coroutine: the exception then surfaces when the
    // task is awaited. Without it the function would throw as soon as it was called.
    co_return QString();
}

TEST_F(CompanyListNotifierTest, LoadingBeforeTheChannelConnectsWaitsForIt)
{
    notifier.loadCompanies();
    EXPECT_EQ(notifier.state().error, std::nullopt) << "a channel that is still to connect is no failure";
    EXPECT_TRUE(notifier.state().isLoading);
    // Unlike a load, a subscription is not kept until the channel connects; it throws at once.
    EXPECT_ANY_THROW(notifier.subscribeToCompany(QStringLiteral("c1")));
}

TEST_F(CompanyListNotifierTest, LoadingFromAChannelThatGaveUpFailsIntoTheStateAtOnce)
{
    auto refused = std::make_shared<CompanyWebSocketClient>(fixture.baseUrl(), &refusedToken);
    CompanyListNotifier held(refused, &selected);
    // The failed attempt is what sets this channel apart from the untried one in the test above,
    // where a load just waits.
    EXPECT_ANY_THROW(oz::test::waitForTask(refused->connect()));
    held.loadCompanies();
    // loadCompanies() does not throw here: the failure lands in the state, and loading ends with
    // it.
    EXPECT_EQ(held.state().error, "Failed to load companies: WebSocket is not connected. Call connect() first.");
    EXPECT_FALSE(held.state().isLoading);
    held.clearError();
    EXPECT_EQ(held.state().error, std::nullopt);
}

TEST_F(CompanyListNotifierTest, ChangesMeetTheListAndTheSelection)
{
    change(CompanyChangeType::created, "c1", companyNamed("c1", "Acme"));
    change(CompanyChangeType::created, "c2", companyNamed("c2", "Bolt"));
    // An id already listed is not added again, and the name it brings is ignored. The order
    // expected next also shows that new companies go to the front: c1, then c2 before it.
    change(CompanyChangeType::created, "c1", companyNamed("c1", "Acme again"));
    EXPECT_EQ(names(), (std::vector<QString>{"Bolt", "Acme"}));

    selected.set(companyNamed("c1", "Acme"));
    // An update without a company has nothing to write, so the name stays "Acme".
    change(CompanyChangeType::updated, "c1");
    EXPECT_EQ(names(), (std::vector<QString>{"Bolt", "Acme"}));
    // Replaced in place, so Bolt stays first, and the selected company takes the new name because
    // its id matches.
    change(CompanyChangeType::updated, "c1", companyNamed("c1", "Acme Signs"));
    EXPECT_EQ(names(), (std::vector<QString>{"Bolt", "Acme Signs"}));
    EXPECT_EQ(selected.state()->name, "Acme Signs");

    // Not in the list: the list stays, the selection still follows.
    selected.set(companyNamed("c9", "Cobalt"));
    change(CompanyChangeType::activated, "c9", companyNamed("c9", "Cobalt Ltd"));
    EXPECT_EQ(names(), (std::vector<QString>{"Bolt", "Acme Signs"}));
    EXPECT_EQ(selected.state()->name, "Cobalt Ltd");

    // Deleting the selected company clears the selection, even though c9 was never in the list.
    change(CompanyChangeType::deleted, "c9");
    EXPECT_EQ(selected.state(), std::nullopt);
    change(CompanyChangeType::deleted, "c2");
    EXPECT_EQ(names(), std::vector<QString>{QStringLiteral("Acme Signs")});
}

TEST_F(CompanyListNotifierTest, AChangeOrAStatusKeepsAShownError)
{
    // Emitted on the client, as the channel would report it; the wait leaves time for it to reach
    // the notifier through the event loop.
    emit client->errors(QStringLiteral("boom"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return notifier.state().error.has_value(); }, 5000));
    // Three things that might wipe the error follow: a deletion that matches nothing, a real
    // addition and a new connection status. "boom" must outlast them.
    change(CompanyChangeType::deleted, "nobody");
    change(CompanyChangeType::created, "c1", companyNamed("c1", "Acme"));
    emit client->connectionStatus(ConnectionStatus::reconnecting);
    ASSERT_TRUE(oz::test::waitUntil([&] { return notifier.state().connectionStatus == ConnectionStatus::reconnecting; }, 5000));
    EXPECT_EQ(notifier.state().error, "boom");
}

// The holder over a real connection: the list is asked for and arrives from the server, and a
// pushed change reaches the list.
class CompanyListOverSocketTest : public RealtimeClientTest
{
};

TEST_F(CompanyListOverSocketTest, TheServersListAndChangesReachTheHolder)
{
    auto client = std::make_shared<CompanyWebSocketClient>(baseUrl(), &sessionToken, quickReconnection());
    SelectedCompanyNotifier selected;
    CompanyListNotifier notifier(client, &selected);
    oz::test::waitForTask(client->connect());
    serverSaysConnected(QStringLiteral("/companies"));
    // Waits for the connected state first, so the load below is sent on an open channel; the next
    // test covers the other order.
    ASSERT_TRUE(oz::test::waitUntil([&] { return notifier.state().connectionStatus == ConnectionStatus::connected; }, 5000));

    notifier.loadCompanies();
    EXPECT_TRUE(notifier.state().isLoading);
    // The peer answers only once it has recorded the request, so the list can't arrive before it
    // was asked for.
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("event", {{"event", "companies:list"}})));
    const tk::Json acme = tk::Json::parse(R"({"id":"c1","name":"Acme","description":"","createdAt":"2024-03-01T08:00:00.000Z"})");
    // The outer array holds the event's arguments; its single argument is an object with the
    // companies inside.
    ASSERT_TRUE(m_peer->emitEvent("/companies", "companies:list", tk::Json::array({tk::Json{{"companies", tk::Json::array({acme})}}})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !notifier.state().companies.empty(); }, 5000));
    EXPECT_FALSE(notifier.state().isLoading);

    tk::Json renamed = acme;
    renamed["name"] = "Acme Signs";
    const tk::Json change{{"type", "updated"}, {"companyId", "c1"}, {"company", renamed}, {"timestamp", "2024-03-05T10:00:00Z"}};
    ASSERT_TRUE(m_peer->emitEvent("/companies", "company:changed", tk::Json::array({change})));
    // front() is valid because the wait above made sure the list is not empty, and an update does
    // not remove entries.
    ASSERT_TRUE(oz::test::waitUntil([&] { return notifier.state().companies.front().name == "Acme Signs"; }, 5000));
    // Closes the client while the fixture's peer is still there.
    client->dispose();
}

TEST_F(CompanyListOverSocketTest, AListAskedBeforeTheChannelConnectsIsAskedOnceWhenItDoes)
{
    auto client = std::make_shared<CompanyWebSocketClient>(baseUrl(), &sessionToken, quickReconnection());
    SelectedCompanyNotifier selected;
    CompanyListNotifier notifier(client, &selected);
    // Called before connect(), so the request has to be kept and sent when the channel opens.
    notifier.loadCompanies();
    oz::test::waitForTask(client->connect());
    serverSaysConnected(QStringLiteral("/companies"));
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("event", {{"event", "companies:list"}})));
    const tk::Json acme = tk::Json::parse(R"({"id":"c1","name":"Acme","description":"","createdAt":"2024-03-01T08:00:00.000Z"})");
    ASSERT_TRUE(m_peer->emitEvent("/companies", "companies:list", tk::Json::array({tk::Json{{"companies", tk::Json::array({acme})}}})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !notifier.state().isLoading; }, 5000));
    // Compares whole companies, so the JSON above must carry the same description and creation
    // time that companyNamed() writes.
    EXPECT_EQ(notifier.state().companies, std::vector<Company>{companyNamed("c1", "Acme")});
    // waitFor() has already shown that the request came at least once; counting the records
    // catches a second one. value() supplies an empty default, so a record without these keys
    // simply doesn't count.
    int asked = 0;
    for (const tk::Json &record : m_peer->records())
        asked += record.value("type", std::string()) == "event" && record.value("event", std::string()) == "companies:list";
    EXPECT_EQ(asked, 1);
    client->dispose();
}

} // namespace
} // namespace oz::test
