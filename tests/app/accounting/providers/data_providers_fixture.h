#pragma once
// What the tests of the accounting data providers share: a books server on loopback that
// answers each operation with a scripted reply and records every request, an accounting scope
// whose books talk to it, and one check that a live provider loads what it should and reloads
// on its own tables alone.
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/stream_subscription.h>
#include <toolkit/json/json.h>
#include <toolkit/state/provider_container.h>

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace oz::accounting::test {

inline const QString kProvidersRpc = QStringLiteral("/accounting/rpc/");

// The server answers each operation with its scripted reply (a 404 for one it was not given),
// chosen by the request's body first where one was scripted for that body.
class DataProvidersFixture : public testing::Test
{
public:
    DataProvidersFixture()
    {
        server.setFallback([this](const oz::test::RecordedRequest &request) {
            const QString operation = request.path.mid(kProvidersRpc.size());
            const QString withBody = operation + ' ' + QString::fromUtf8(request.body);
            if (m_replies.contains(withBody))
                return m_replies.value(withBody);
            return m_replies.value(operation, oz::test::ScriptedReply::json(404, R"({"message":"No such operation."})"));
        });
    }

    ~DataProvidersFixture() override { setCurrentDayFormat(DayFormat::dmy); }

    // `operation` answers {"result": `result`} from now on; with `body`, only requests of that body.
    void answer(const QString &operation, const QByteArray &result, const QString &body = {})
    {
        m_replies.insert(body.isEmpty() ? operation : operation + ' ' + body,
                         oz::test::ScriptedReply::json(200, "{\"result\":" + result + "}"));
    }
    void fail(const QString &operation)
    {
        m_replies.insert(operation, oz::test::ScriptedReply::json(500, R"({"message":"Books are busy."})"));
    }

    // A reply of this client that names `tables` as touched, as after a save.
    void touch(const QStringList &tables)
    {
        tk::Json names = tk::Json::array();
        for (const QString &table : tables)
            names.push_back(table.toStdString());
        m_replies.insert(QStringLiteral("documents.post"),
                         oz::test::ScriptedReply::json(
                             200, QByteArray::fromStdString(tk::Json{{"result", nullptr}, {"touched", names}}.dump())));
        oz::test::waitForTask(books->api().call(QStringLiteral("documents.post")));
    }

    [[nodiscard]] int sentCount(const QString &operation) const
    {
        int count = 0;
        for (const oz::test::RecordedRequest &request : server.requests())
            count += request.path == kProvidersRpc + operation ? 1 : 0;
        return count;
    }
    [[nodiscard]] QByteArray lastBody(const QString &operation) const
    {
        QByteArray body = "<not sent>";
        for (const oz::test::RecordedRequest &request : server.requests()) {
            if (request.path == kProvidersRpc + operation)
                body = request.body;
        }
        return body;
    }
    // The bodies of every request of `operation`, sorted, for loads that run side by side.
    [[nodiscard]] QStringList sentBodies(const QString &operation) const
    {
        QStringList bodies;
        for (const oz::test::RecordedRequest &request : server.requests()) {
            if (request.path == kProvidersRpc + operation)
                bodies.append(QString::fromUtf8(request.body));
        }
        bodies.sort();
        return bodies;
    }
    [[nodiscard]] bool waitForSent(const QString &operation, int count)
    {
        return oz::test::waitUntil([&] { return sentCount(operation) >= count; }, 5000);
    }

    // Proves that no more requests are on their way: every queued call (change deliveries, the
    // reloads they start) has run, then a later request makes the round trip to the server, so
    // that what it has not recorded by then was never sent.
    void settle()
    {
        EXPECT_TRUE(oz::test::runUntilIdle());
        const QString roundTrip = QStringLiteral("test.roundTrip");
        m_replies.insert(roundTrip, oz::test::ScriptedReply::json(200, R"({"result":null})"));
        oz::test::waitForTask(books->api().call(roundTrip));
        EXPECT_TRUE(oz::test::runUntilIdle());
    }

    // Keeps `provider` watched while `screen` lives (the scope's life by default); returns the
    // latest value seen.
    template<class P>
    std::shared_ptr<typename P::Value> keepWatching(const P &provider, QObject *screen = nullptr)
    {
        auto latest = std::make_shared<typename P::Value>(scope.read(provider));
        scope.ref().watch(provider, screen ? screen : &view, [latest](const typename P::Value &value) { *latest = value; });
        return latest;
    }

    // Touches every books table outside `tables`, then `touched` (one of them), and counts the
    // requests of `operation` that reached the server between the two touches. The second touch
    // waits until the first change set has reached every live load (they listen before this
    // test's listener does), so a reload it started is on its way first and is counted.
    [[nodiscard]] int sentBetweenTouches(const QString &operation, const ChangeSet &tables, const QString &touched)
    {
        ChangeSet every = fullTableSet();
        every.insert({QStringLiteral("quote_line_tasks"), QStringLiteral("sale_products")});
        QStringList others;
        for (const QString &table : every) {
            if (!tables.contains(table))
                others.append(table);
        }
        int changesSeen = 0;
        tk::StreamSubscription seeing = books->api().changes().listen(&view, [&](const ChangeSet &) { ++changesSeen; });
        const qsizetype firstTouch = server.requests().size();
        touch(others);
        EXPECT_TRUE(oz::test::waitUntil([&] { return changesSeen == 1; }, 5000));
        touch({touched});
        (void)seeing.cancel();
        const QString post = kProvidersRpc + QStringLiteral("documents.post");
        int posts = 0;
        int between = 0;
        for (qsizetype index = firstTouch; index < server.requests().size() && posts < 2; ++index) {
            const QString &path = server.requests().at(index).path;
            posts += path == post ? 1 : 0;
            between += posts == 1 && path == kProvidersRpc + operation ? 1 : 0;
        }
        return between;
    }

    oz::test::FakeServer server;
    AccountingSession session{.organizationId = "org-1", .organizationName = "Acme Signs", .userName = "Dana Reyes",
                              .isAdmin = true, .baseUrl = server.baseUrl().toString(), .token = "t"};
    std::shared_ptr<Books> books = std::make_shared<Books>(std::make_shared<BooksApi>(session.baseUrl, session.token), session);
    tk::ProviderContainer scope{{sessionProvider.overrideWithValue(session), booksProvider.overrideWithValue(books)}};
    QObject view;

private:
    QHash<QString, oz::test::ScriptedReply> m_replies;
};

// What a test reads of a watched provider whatever its value type.
struct SeenState {
    bool hasValue = false;
    bool hasError = false;
    QString error;
};

// A provider a test watches from one screen, whatever its value type: its state, and whether
// the scope still holds it.
struct WatchedProvider {
    std::function<SeenState()> seen;
    std::function<bool()> held;
};
using WatchProvider = std::function<WatchedProvider(DataProvidersFixture &, QObject *screen)>;

template<class P>
WatchProvider watching(P provider)
{
    return [provider](DataProvidersFixture &fixture, QObject *screen) {
        auto latest = fixture.keepWatching(provider, screen);
        return WatchedProvider{.seen =
                                   [latest] {
                                       return SeenState{.hasValue = latest->value() != nullptr,
                                                        .hasError = latest->hasError(),
                                                        .error = latest->hasError() ? latest->errorMessage() : QString()};
                                   },
                               .held = [&fixture, provider] { return fixture.scope.contains(provider); }};
    };
}

// What becomes of a provider once no screen watches it.
enum class Unwatched { kept, dropped };

// One live provider: the operation it loads with and the body it sends, the tables that reload
// it, whether it is dropped once no screen watches it, and the result the server gives (other
// operations the load needs answer `alsoAnswered`).
struct LiveLoadCase {
    const char *name;
    WatchProvider watch;
    QString operation;
    QByteArray body;
    ChangeSet tables;
    Unwatched unwatched = Unwatched::kept;
    QByteArray result = "[]";
    std::vector<std::pair<QString, QByteArray>> alsoAnswered = {};
};

inline void PrintTo(const LiveLoadCase &c, std::ostream *out)
{
    *out << c.name;
}

inline std::string liveLoadCaseName(const testing::TestParamInfo<LiveLoadCase> &info)
{
    return info.param.name;
}

// The check every family of providers runs on its table of cases (live_load_check_test.cpp).
class LiveLoadCheck : public DataProvidersFixture, public testing::WithParamInterface<LiveLoadCase>
{
};

} // namespace oz::accounting::test
