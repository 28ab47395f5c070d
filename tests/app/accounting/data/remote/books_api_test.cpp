/*
 * Checks the HTTP side of BooksApi against a scripted FakeServer: what a call puts on the wire,
 * and how a reply, a lost connection, a time limit or close() turns into a result, a message and
 * an AccountingOutcome. test::finished runs a call to its end, while test::started leaves it under
 * way so that the test can act in between. Time limits run on a tk::FakeClock moved by hand, with
 * the event loop run until idle before each step so that pending work has settled. A reply's
 * "touched" list feeds the changes() stream, which several tests record alongside the result.
 */
#include "accounting/src/data/remote/books_api.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/schema/journal_line.h"
#include "core/wire/decode_error.h"
#include "tests/app/accounting/data/remote/books_api_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace oz::accounting {
namespace {

using oz::test::FakeServer;
using oz::test::RecordedRequest;
using oz::test::ScriptedReply;
using test::CallOutcome;
using test::Recorded;

// These texts are compared literally, so rewording one in the client fails the tests here.
// kAnswerLost is kept apart from kUnreachable because it has to warn the user against blindly
// repeating an operation.
const QString kTooLong = QStringLiteral("The server took too long to answer. Check your connection and try again.");
const QString kUnreachable = QStringLiteral("Can't reach the server. Check your internet connection and try again.");
const QString kAnswerLost = QStringLiteral(
    "The connection closed before the server answered, so this may or may not have been done. Check before trying again.");

// The headers this client sets, in the order they reached the wire.
QList<QPair<QByteArray, QByteArray>> ownHeaders(const RecordedRequest &request)
{
    // The outer loop walks the request's headers, which keeps their wire order and lets a header
    // sent twice show up twice. Headers that Qt adds itself, such as Host, are left out. Names are
    // compared without regard to case, as HTTP requires.
    QList<QPair<QByteArray, QByteArray>> own;
    for (const auto &header : request.headers) {
        for (const QByteArray name : {"Authorization", "Content-Type", "X-Local-Date"}) {
            if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                own.append(header);
        }
    }
    return own;
}

class BooksApiTest : public testing::Test
{
protected:
    [[nodiscard]] QString baseUrl() const { return server.baseUrl().toString(); }
    [[nodiscard]] tk::Json bodyOf(int index) const { return tk::Json::parse(server.requests().value(index).body.toStdString()); }

    // The server must stay declared before the client: members are built in this order, and the
    // client's initializer already asks the server for its address. Destruction runs the other
    // way, so the client goes first.
    FakeServer server;
    BooksApi api{baseUrl(), QStringLiteral("t")};
};

TEST_F(BooksApiTest, CallPostsToTheRpcPathWithTokenJsonAndTodaysLocalDay)
{
    // The client already exists when this clock is put in place, one minute before midnight.
    // Advancing it by a minute moves the header from 20250307 to 20250308, which shows that the
    // day is read for each call and not kept from construction.
    tk::FakeClock clock(QDateTime(QDate(2025, 3, 7), QTime(23, 59)));
    server.setFallback([](const RecordedRequest &) { return ScriptedReply::json(200, R"({"result":{"id":"d1"}})"); });

    const CallOutcome before = test::finished(api.call("documents.saveDraft", {{"kind", "invoice"}, {"contactId", nullptr}}));
    clock.advance(std::chrono::minutes(1));
    const CallOutcome after = test::finished(api.call("documents.saveDraft"));

    EXPECT_EQ(before.result, (tk::Json{{"id", "d1"}}));
    EXPECT_EQ(after.result, (tk::Json{{"id", "d1"}}));
    ASSERT_EQ(server.requestCount(), 2);
    const RecordedRequest first = server.requests()[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.path, "/accounting/rpc/documents.saveDraft");
    EXPECT_EQ(ownHeaders(first), (QList<QPair<QByteArray, QByteArray>>{
                                     {"Authorization", "Bearer t"}, {"Content-Type", "application/json"}, {"X-Local-Date", "20250307"}}));
    // The raw text is compared, so the order of the keys counts, and a null argument has to be
    // sent as null instead of being dropped.
    EXPECT_EQ(first.body, R"({"kind":"invoice","contactId":null})");
    EXPECT_EQ(server.requests()[1].header("X-Local-Date"), "20250308");
    // A call made without arguments still sends an empty JSON object, not an empty body.
    EXPECT_EQ(bodyOf(1), tk::Json::object());
}

TEST_F(BooksApiTest, BaseUrlEndingInSlashIsUsedAsItStands)
{
    BooksApi slashed(baseUrl() + "/", QStringLiteral("t"));
    server.setFallback([](const RecordedRequest &) { return ScriptedReply::json(200, R"({"result":1})"); });

    // The base is joined by plain appending, so one that ends in a slash yields two in a row.
    EXPECT_EQ(slashed.postUrl("rpc/ledger.entries").toString(), baseUrl() + "//accounting/rpc/ledger.entries");
    EXPECT_EQ(test::finished(slashed.call("ledger.entries")).result, tk::Json(1));
    ASSERT_EQ(server.requestCount(), 1);
    // Qt's HTTP layer drops the empty path segment on the wire.
    EXPECT_EQ(server.requests()[0].path.toStdString(), "/accounting/rpc/ledger.entries");
}

// One operation other than a plain call. The operation is held as a function of the client because
// the cases are made without a fixture, whose client is passed in when the test runs.
struct FurtherPostCase {
    const char *name;
    std::function<QCoro::Task<tk::Json>(BooksApi &)> send;
    QString path;
    tk::Json body;
    tk::Json expected; // what the caller gets from the reply {"result":"done","touched":[]}
};

class BooksApiFurtherPosts : public BooksApiTest, public testing::WithParamInterface<FurtherPostCase>
{
};

TEST_P(BooksApiFurtherPosts, SendTheirBodyToTheirPathAndGiveTheResult)
{
    server.setFallback([](const RecordedRequest &) { return ScriptedReply::json(200, R"({"result":"done","touched":[]})"); });

    const CallOutcome outcome = test::finished(GetParam().send(api));

    EXPECT_EQ(outcome.failure, QString());
    EXPECT_EQ(outcome.result, GetParam().expected);
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests()[0].path, GetParam().path);
    EXPECT_EQ(server.requests()[0].header("Authorization"), "Bearer t");
    // Comparing the dumps makes the order of the body's keys part of the check.
    EXPECT_EQ(bodyOf(0).dump(), GetParam().body.dump());
}

const tk::Json kFiles = tk::Json::array({{{"name", "bill.pdf"}, {"data", "JVBERi0="}}});

// The cases fix what each operation adds by itself. A relayed scan sends "relay": true and hands
// back the whole reply, where the others give just its "result". A backup passed as text ends up
// as a JSON object under "backup", not as a quoted string. clearContacts supplies the "confirm"
// word without being given it.
INSTANTIATE_TEST_SUITE_P(
    BooksApi, BooksApiFurtherPosts,
    testing::Values(
        FurtherPostCase{"scan_bill", [](BooksApi &api) { return api.scanBill(kFiles); }, "/accounting/scan-bill",
                        {{"files", kFiles}}, "done"},
        FurtherPostCase{"scan_bill_relayed_gives_the_whole_reply", [](BooksApi &api) { return api.scanBill(kFiles, true); },
                        "/accounting/scan-bill", {{"files", kFiles}, {"relay", true}},
                        {{"result", "done"}, {"touched", tk::Json::array()}}},
        FurtherPostCase{"restore_sends_the_backups_text_as_it_stands",
                        [](BooksApi &api) { return api.restore(R"({"format":"ozmira-books"})"); },
                        "/accounting/restore", {{"backup", {{"format", "ozmira-books"}}}}, "done"},
        // Past a megabyte the request is put together on a worker: the same request.
        FurtherPostCase{"restore_of_a_large_backup",
                        [](BooksApi &api) {
                            return api.restore(R"({"format":"ozmira-books","pad":")" + QByteArray(2 * 1024 * 1024, 'x') + R"("})");
                        },
                        "/accounting/restore",
                        {{"backup", {{"format", "ozmira-books"}, {"pad", std::string(2 * 1024 * 1024, 'x')}}}}, "done"},
        FurtherPostCase{"erase", [](BooksApi &api) { return api.erase("Acme Signs"); }, "/accounting/erase",
                        {{"confirmName", "Acme Signs"}}, "done"},
        FurtherPostCase{"clear_contacts", [](BooksApi &api) { return api.clearContacts("archive", "keep"); },
                        "/accounting/clear-contacts", {{"inBooks", "archive"}, {"onProjects", "keep"}, {"confirm", "DELETE"}},
                        "done"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BooksApiTest, SuccessWithoutResultGivesNull)
{
    // The reply has no "result" at all and a null "touched"; neither makes a 200 reply fail.
    server.enqueue(ScriptedReply::json(200, R"({"touched":null})"));
    const CallOutcome outcome = test::finished(api.call("audit.list"));
    EXPECT_EQ(outcome.failure, QString());
    EXPECT_EQ(outcome.result, tk::Json());
}

struct FailureCase {
    const char *name;
    ScriptedReply reply;
    QString expected;
    // A refusal left the books alone; an accepted reply that cannot be read, a gateway's error and
    // a bare server error may have come after the books changed.
    AccountingOutcome books = AccountingOutcome::unchanged;
};

class BooksApiFailures : public BooksApiTest, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(BooksApiFailures, FailWithTheServersMessageOrTheStatus)
{
    server.enqueue(GetParam().reply);
    const test::CallOutcome outcome = test::finished(api.call("contacts.save"));
    EXPECT_EQ(outcome.failure, GetParam().expected);
    EXPECT_EQ(outcome.books, GetParam().books);
}

// Builds the reply by hand so that a body that is not JSON, or is empty, goes out under a plain
// text type.
ScriptedReply textReply(int status, QByteArray body)
{
    return {.status = status, .body = std::move(body), .headers = {{"Content-Type", "text/plain"}}};
}

// Status 200 with a JSON object is what counts as success, so 201 fails even though it carries a
// result. The message shown is the top-level "message" if that is non-empty text; an empty one,
// the number 7 or one nested in a list gives way to the generic sentence with the status. The 201,
// 400 and 422 cases leave the books unchanged, while an unreadable 200 and the 500 and 502 replies
// without a usable message leave the outcome unknown.
INSTANTIATE_TEST_SUITE_P(
    BooksApi, BooksApiFailures,
    testing::Values(
        FailureCase{"created_is_not_success", ScriptedReply::json(201, R"({"message":"Nope","result":1})"), "Nope"},
        FailureCase{"bad_request_message", ScriptedReply::json(400, R"({"message":"The date is closed."})"),
                    "The date is closed."},
        FailureCase{"list_body", ScriptedReply::json(200, R"([{"result":1}])"), "The server couldn't complete this (error 200).",
                    AccountingOutcome::unknown},
        FailureCase{"text_body", textReply(200, "all good"), "The server couldn't complete this (error 200).",
                    AccountingOutcome::unknown},
        FailureCase{"empty_message", ScriptedReply::json(500, R"({"message":""})"), "The server couldn't complete this (error 500).",
                    AccountingOutcome::unknown},
        FailureCase{"message_not_text", ScriptedReply::json(422, R"({"message":7})"), "The server couldn't complete this (error 422)."},
        FailureCase{"empty_body", textReply(502, ""), "The server couldn't complete this (error 502).",
                    AccountingOutcome::unknown},
        FailureCase{"list_body_with_message_inside", ScriptedReply::json(500, R"([{"message":"hidden"}])"),
                    "The server couldn't complete this (error 500).", AccountingOutcome::unknown}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BooksApiTest, RefusedConnectionCannotReachTheServer)
{
    // Listening first makes the system pick a free port; closing again leaves nothing on it, so
    // the connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    BooksApi unreachable(url, QStringLiteral("t"));

    const test::CallOutcome outcome = test::finished(unreachable.call("settings.get"));
    EXPECT_EQ(outcome.failure, kUnreachable);
    EXPECT_EQ(outcome.books, AccountingOutcome::unknown) << "the transport cannot tell a refused connection from a lost one";
}

TEST_F(BooksApiTest, ACallWhoseConnectionDropsIsSentOnceAndItsOutcomeIsUnknown)
{
    server.route("POST", "/accounting/rpc/documents.saveAndPost", ScriptedReply::dropped());
    const test::CallOutcome outcome = test::finished(api.call("documents.saveAndPost", {{"id", "d1"}}));
    EXPECT_EQ(outcome.failure, kAnswerLost);
    EXPECT_EQ(outcome.books, AccountingOutcome::unknown);
    // A request sent again would have arrived before this one.
    server.route("POST", "/accounting/rpc/settings.get", ScriptedReply::json(200, R"({"result":null})"));
    // The result is JSON null here, so the check is that a result was set at all, which a failed
    // call would not do.
    EXPECT_TRUE(test::finished(api.call("settings.get")).result);
    // One dropped request and one answered: a silent resend of the first would make three.
    EXPECT_EQ(server.requestCount(), 2);
}

// An operation with the time it may wait for an answer. The fixture's tests run once for each
// case, so a new operation with its own limit needs just a new entry in the list further down.
struct TimeLimitCase {
    const char *name;
    std::function<QCoro::Task<tk::Json>(BooksApi &)> send;
    std::chrono::seconds limit;
};

class BooksApiTimeLimits : public BooksApiTest, public testing::WithParamInterface<TimeLimitCase>
{
};

TEST_P(BooksApiTimeLimits, SilentServerTakesTooLongExactlyAtTheLimit)
{
    // The clock has to be in place before the call starts, so that the call's limits are measured
    // on it and not in real time.
    tk::FakeClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    server.setFallback([](const RecordedRequest &) { return ScriptedReply::silent(); });
    const auto outcome = test::started(GetParam().send(api));
    ASSERT_TRUE(server.waitForRequests(1));
    // The wait for the answer counts from when the request went out whole.
    ASSERT_TRUE(oz::test::runUntilIdle());

    // The limit is approached in two steps to pin it from both sides. For the 180-second case the
    // call must still be waiting at 179 seconds and must end at 180.
    clock.advance(GetParam().limit - std::chrono::seconds(1));
    ASSERT_TRUE(oz::test::runUntilIdle());
    EXPECT_FALSE(outcome->finished);
    clock.advance(std::chrono::seconds(1));
    // The failure still has to travel through the event loop after the clock moves, so this waits
    // in real time instead of checking at once.
    ASSERT_TRUE(oz::test::waitUntil([&] { return outcome->finished; }, 5000));
    EXPECT_EQ(outcome->failure, kTooLong);
    EXPECT_EQ(outcome->books, AccountingOutcome::unknown) << "the server may have carried it out";
}

TEST_P(BooksApiTimeLimits, ACallPastItsLimitGivesItsConnectionBack)
{
    tk::FakeClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    int received = 0;
    server.setFallback([&received](const RecordedRequest &) {
        // The first six requests are left without an answer and the seventh gets one. The last
        // call can therefore succeed only if it reaches the server, which needs a connection given
        // back by one of the stuck calls.
        return ++received <= 6 ? ScriptedReply::silent() : ScriptedReply::json(200, R"({"result":"fresh"})");
    });
    // Six calls hold every connection Qt keeps for the host.
    std::vector<std::shared_ptr<test::CallOutcome>> stuck;
    for (int i = 0; i < 6; ++i)
        stuck.push_back(test::started(GetParam().send(api)));
    // All six must have arrived before the clock moves; a call still on its way would not yet be
    // waiting for its answer.
    ASSERT_TRUE(server.waitForRequests(6));
    ASSERT_TRUE(oz::test::runUntilIdle());

    clock.advance(GetParam().limit);
    for (const auto &outcome : stuck) {
        ASSERT_TRUE(oz::test::waitUntil([&] { return outcome->finished; }, 5000));
        EXPECT_EQ(outcome->failure, kTooLong);
    }
    // Without moving the clock again: the connections are free at once.
    EXPECT_EQ(test::finished(api.call("reports.trialBalance")).result, tk::Json("fresh"));
}

// A call queued behind six slow ones has not begun: its limits count from when it is sent.
TEST_F(BooksApiTest, ACallQueuedBehindSixSlowOnesIsSentAndAnsweredOnceTheyEnd)
{
    tk::FakeClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    // The routes differ by path, so the slow calls stay silent while the queued one would be
    // answered as soon as it is sent.
    server.route("POST", "/accounting/rpc/reports.trialBalance", ScriptedReply::silent());
    server.route("POST", "/accounting/rpc/settings.get", ScriptedReply::json(200, R"({"result":"fresh"})"));
    std::vector<std::shared_ptr<test::CallOutcome>> slow;
    for (int i = 0; i < 6; ++i)
        slow.push_back(test::started(api.call("reports.trialBalance")));
    ASSERT_TRUE(server.waitForRequests(6));
    const auto queued = test::started(api.call("settings.get"));
    ASSERT_TRUE(oz::test::runUntilIdle());

    // This goes one second past the connection limit. A queued call whose limit counted from the
    // moment it was made would have failed by now.
    clock.advance(BooksApi::kConnectLimit + std::chrono::seconds(1));
    ASSERT_TRUE(oz::test::runUntilIdle());
    EXPECT_FALSE(queued->finished) << queued->failure.toStdString();
    // The two steps add up to exactly kTransferLimit. With limits of 20 and 180 seconds they are
    // 21 and 159, so the six slow calls end here and not earlier.
    clock.advance(BooksApi::kTransferLimit - BooksApi::kConnectLimit - std::chrono::seconds(1));
    for (const auto &outcome : slow) {
        ASSERT_TRUE(oz::test::waitUntil([&] { return outcome->finished; }, 5000));
        EXPECT_EQ(outcome->failure, kTooLong);
    }
    // The clock stays where it is from here on: the end of a slow call alone must be enough to
    // send the queued one.
    ASSERT_TRUE(oz::test::waitUntil([&] { return queued->finished; }, 5000));
    EXPECT_EQ(queued->result, tk::Json("fresh"));
    EXPECT_EQ(server.requestCount(), 7);
}

// The limits are written out as numbers instead of taken from the client's constants, so changing
// one there fails here. The suite is expanded when googletest starts up, so these cases also run
// the parameterized test that follows further down.
INSTANTIATE_TEST_SUITE_P(
    BooksApi, BooksApiTimeLimits,
    testing::Values(TimeLimitCase{"rpc_call", [](BooksApi &api) { return api.call("reports.trialBalance"); }, std::chrono::seconds(180)},
                    TimeLimitCase{"scan_bill", [](BooksApi &api) { return api.scanBill(kFiles); }, std::chrono::seconds(360)},
                    TimeLimitCase{"restore", [](BooksApi &api) { return api.restore("{}"); }, std::chrono::seconds(600)}),
    [](const auto &info) { return std::string(info.param.name); });

// A loopback port that never completes a connection: its listener accepts nothing and its
// queue is full, so the kernel drops the handshakes of further connections, as a firewall
// that swallows them would.
class UnconnectablePort
{
public:
    UnconnectablePort()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The address is zeroed, which leaves the port at 0, so bind() picks a free one.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The chain stops at the first step that fails. getsockname() comes last because it writes
        // the port chosen by bind() back into the address, which the port number and the filler's
        // connect() both read.
        m_ready = m_listener >= 0 && ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) == 0
                  && ::listen(m_listener, 0) == 0
                  && ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) == 0;
        m_port = ntohs(address.sin_port);
        // The kernel completes this connection although nothing ever accepts it, and it then
        // occupies the listener's queue. It has to stay open as long as the port is in use, which
        // is why the descriptor is a member.
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        m_ready = m_ready && m_filler >= 0 && ::connect(m_filler, reinterpret_cast<sockaddr *>(&address), length) == 0;
    }
    ~UnconnectablePort()
    {
        // A descriptor is negative when its socket could not be created, and then there is nothing
        // to close.
        for (const int socket : {m_filler, m_listener})
            if (socket >= 0)
                ::close(socket);
    }
    // A copy would close the same two descriptors a second time, by when they might belong to
    // something else.
    UnconnectablePort(const UnconnectablePort &) = delete;
    UnconnectablePort &operator=(const UnconnectablePort &) = delete;

    // To be checked before url() is used: after a failed setup the port may be 0 or may still
    // accept connections.
    [[nodiscard]] bool isReady() const { return m_ready; }
    [[nodiscard]] QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
    bool m_ready = false;
};

// Reaching the server has a limit of its own: a connection that never completes fails after
// 20 seconds, whatever the operation's limits for sending and answering.
TEST_P(BooksApiTimeLimits, AConnectionThatNeverCompletesTakesTooLongAfterTwentySeconds)
{
    tk::FakeClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    const UnconnectablePort port;
    ASSERT_TRUE(port.isReady());
    BooksApi unreachable(port.url(), QStringLiteral("t"));
    // Taken before the call starts, so that timers already pending on the clock are not mistaken
    // for the call's own.
    const std::size_t queued = clock.pendingCount();
    const auto outcome = test::started(GetParam().send(unreachable));
    // On its way once Qt starts connecting for it, which its limits then count from.
    ASSERT_TRUE(oz::test::waitUntil([&] { return clock.pendingCount() > queued + 1; }, 5000));

    ASSERT_TRUE(oz::test::runUntilIdle());
    // After 19 seconds the call must still be waiting and after 20 it must have failed, even for a
    // restore, which may wait 600 seconds for its answer.
    clock.advance(BooksApi::kConnectLimit - std::chrono::seconds(1));
    ASSERT_TRUE(oz::test::runUntilIdle());
    EXPECT_FALSE(outcome->finished) << outcome->failure.toStdString();
    clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(oz::test::waitUntil([&] { return outcome->finished; }, 5000));
    EXPECT_EQ(outcome->failure, kTooLong);
    EXPECT_EQ(outcome->books, AccountingOutcome::unknown) << "the server may have carried it out";
}

// The order in which a listener of the changes and the caller, each a turn of the event loop
// later, learn of one reply.
QCoro::Task<> callThenNote(BooksApi &api, std::shared_ptr<QStringList> log)
{
    try {
        tk::Json result = co_await api.call("directory.saveContact");
        log->append(QStringLiteral("result ") + QString::fromStdString(result.dump()));
    } catch (const AccountingException &error) {
        log->append(QStringLiteral("failed ") + error.message());
    }
    // Queued on the application object, so it runs in a later turn of the event loop, behind
    // whatever was queued before it.
    QMetaObject::invokeMethod(qApp, [log] { log->append(QStringLiteral("caller's next turn")); }, Qt::QueuedConnection);
}

TEST_F(BooksApiTest, TouchedTablesArePublishedOnceAndBeforeTheCallerMovesOn)
{
    server.enqueue(ScriptedReply::json(200, R"({"result":"c1","touched":["contacts","contacts"]})"));
    const auto log = std::make_shared<QStringList>();
    QObject context;
    // The log is captured as a shared pointer, so the listener keeps it alive together with the
    // coroutine that writes to it.
    api.changes().listen(&context, [log](const ChangeSet &tables) {
        QStringList names(tables.begin(), tables.end());
        log->append(QStringLiteral("changed ") + names.join(','));
    });

    // The task is not awaited. It starts running at once and goes on as the event loop turns, so
    // the test watches the log for its three entries.
    callThenNote(api, log);
    ASSERT_TRUE(oz::test::waitUntil([&] { return log->size() >= 3; }, 5000));
    // A second delivery for the repeated "contacts" would come after the three entries; draining
    // the loop lets it show.
    ASSERT_TRUE(oz::test::runUntilIdle());

    // The result is logged first because the caller resumes straight away, while a published
    // change reaches its listener a turn later. That delivery was queued before the caller's own
    // next turn, so a caller that moves on by an event finds the listeners already told.
    EXPECT_EQ(*log, (QStringList{R"(result "c1")", "changed contacts", "caller's next turn"}));
}

TEST_F(BooksApiTest, NothingIsPublishedForAnEmptyTouchedListOrAFailedReply)
{
    // Replies are used up in the order they are queued, one for each call below. The 409 names a
    // touched table on purpose: a failed reply must not announce it.
    server.enqueue(ScriptedReply::json(200, R"({"result":1,"touched":[]})"));
    server.enqueue(ScriptedReply::json(200, R"({"result":2})"));
    server.enqueue(ScriptedReply::json(409, R"({"message":"Already posted","touched":["journal_entries"]})"));
    server.enqueue(ScriptedReply::json(200, R"({"result":4,"touched":["payments"]})"));
    Recorded<ChangeSet> changes(api.changes());

    EXPECT_EQ(test::finished(api.call("a.one")).result, tk::Json(1));
    EXPECT_EQ(test::finished(api.call("a.two")).result, tk::Json(2));
    EXPECT_EQ(test::finished(api.call("a.three")).failure, "Already posted");
    EXPECT_EQ(test::finished(api.call("a.four")).result, tk::Json(4));
    ASSERT_TRUE(changes.waitForValues(1));
    ASSERT_TRUE(oz::test::runUntilIdle());

    // Delivery keeps the order of publishing: only the last reply's tables came through.
    EXPECT_EQ(changes.values(), (std::vector<ChangeSet>{{"payments"}}));
}

TEST_F(BooksApiTest, TouchedThatIsNotAListOfNamesLeavesTheResultAndIsLogged)
{
    // Text in place of the list publishes nothing, while the list with a 3 in it still publishes
    // "contacts". Each of the two replies logs one line, which gives the two lines counted at the
    // end.
    server.enqueue(ScriptedReply::json(200, R"({"result":1,"touched":"contacts"})"));
    server.enqueue(ScriptedReply::json(200, R"({"result":2,"touched":["contacts",3]})"));
    Recorded<ChangeSet> changes(api.changes());
    oz::test::ConsoleCapture console;

    EXPECT_EQ(test::finished(api.call("a.one")).result, tk::Json(1));
    EXPECT_EQ(test::finished(api.call("a.two")).result, tk::Json(2));

    ASSERT_TRUE(changes.waitForValues(1));
    EXPECT_EQ(changes.values(), (std::vector<ChangeSet>{{"contacts"}}));
    EXPECT_EQ(console.linesStartingWith(QStringLiteral("[BooksReply]")).size(), 2);
}

// The journal lines of one entry as the server writes them; line `broken` carries a debit of text.
QByteArray journalLinesReply(int count, std::optional<int> broken = std::nullopt)
{
    tk::Json lines = tk::Json::array();
    for (int i = 0; i < count; ++i) {
        // The row at `broken` gets a null entryId, which the decoder rejects. Comparing with an
        // empty optional is false for each index, so without the argument all rows are well
        // formed.
        lines.push_back({{"id", "jl-" + std::to_string(i)}, {"entryId", i == broken ? tk::Json() : tk::Json("je-1")},
                         {"accountId", "acc-1000"}, {"debitMinor", 1250}, {"creditMinor", 0}, {"description", nullptr},
                         {"contactId", nullptr}, {"projectId", nullptr}, {"taxCodeId", nullptr}, {"taxMinor", 0},
                         {"taxDirection", nullptr}, {"lineOrder", i}, {"reconciliationId", nullptr}});
    }
    return QByteArray::fromStdString(tk::Json{{"result", std::move(lines)}, {"touched", {"journal_lines"}}}.dump());
}

// Reads the rows and notes the thread it ran on.
struct LinesOnAThread {
    // Shared, so that whichever copy of the decoder runs, the thread it notes can be read from the
    // test's own copy. It also lets the const call operator write the note.
    std::shared_ptr<QThread *> thread = std::make_shared<QThread *>(nullptr);
    std::vector<JournalLine> operator()(const tk::JsonNode &result) const
    {
        *thread = QThread::currentThread();
        return rowsOf<JournalLine>(result);
    }
};

QCoro::Task<QString> rowsFailureOf(BooksApi &api, LinesOnAThread decode)
{
    // An exception thrown while decoding surfaces at this co_await. Turning it into text lets the
    // test compare it, and "no failure" makes an unexpected success readable.
    try {
        co_await api.call("ledger.linesOf", tk::Json::object(), decode);
    } catch (const AccountingException &error) {
        co_return error.message();
    }
    co_return "no failure";
}

TEST_F(BooksApiTest, ALargeReplyIsDecodedOffTheGuiThreadAndAMalformedRowFailsWhenAwaited)
{
    // Enough rows for the reply to be decoded on a worker. The bad row sits at 15,000, deep in the
    // list, so that the index in the logged error is put to the test as well.
    constexpr int kLines = 20'000;
    server.enqueue(ScriptedReply::json(200, journalLinesReply(kLines)));
    server.enqueue(ScriptedReply::json(200, journalLinesReply(kLines, 15'000)));
    Recorded<ChangeSet> changes(api.changes());
    const LinesOnAThread decode;

    const std::vector<JournalLine> lines =
        oz::test::waitForTask(api.call("ledger.linesOf", tk::Json::object(), decode));

    // Shows first that the decoder ran at all: a null pointer would also differ from the current
    // thread and satisfy the next check.
    ASSERT_NE(*decode.thread, nullptr);
    EXPECT_NE(*decode.thread, QThread::currentThread());
    ASSERT_EQ(lines.size(), std::size_t(kLines));
    // Fields not named here keep their defaults, which have to match the nulls and zeros in the
    // reply. Numbering starts at 0, so the last of 20,000 rows is 19,999.
    EXPECT_EQ(lines.back(), (JournalLine{.id = "jl-19999", .entryId = "je-1", .accountId = "acc-1000", .debitMinor = 1250,
                                         .lineOrder = 19'999}));

    // The user is told the answer could not be read; the detail goes to the log.
    *decode.thread = nullptr;
    oz::test::ConsoleCapture console;
    EXPECT_EQ(oz::test::waitForTask(rowsFailureOf(api, decode)), BooksApi::kUnreadableReply);
    EXPECT_EQ(console.linesStartingWith(QStringLiteral("[BooksApi]")),
              QStringList{R"([BooksApi] rpc/ledger.linesOf: rows[15000]: JournalLine: key "entryId" must not be null)"});
    EXPECT_NE(*decode.thread, QThread::currentThread());
    // The tables a reply touched are published whether or not its result decodes.
    ASSERT_TRUE(changes.waitForValues(2));
    EXPECT_EQ(changes.values(), (std::vector<ChangeSet>{{"journal_lines"}, {"journal_lines"}}));
}

TEST_F(BooksApiTest, CloseEndsTheStreamsAndLaterCallsCannotReachTheServer)
{
    server.setFallback([](const RecordedRequest &) { return ScriptedReply::json(200, R"({"result":1,"touched":["accounts"]})"); });
    Recorded<ChangeSet> changes(api.changes());
    Recorded<tk::Json> scans(api.relayedScans());

    oz::test::waitForTask(api.close());

    EXPECT_TRUE(changes.isDone());
    EXPECT_TRUE(scans.isDone());
    EXPECT_TRUE(api.isClosed());
    // The server would have answered with a result, so this message together with a request count
    // of zero shows that the call was not sent.
    EXPECT_EQ(test::finished(api.call("accounts.list")).failure, kUnreachable);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(BooksApiTest, CallInFlightWhenClosedCannotReachTheServer)
{
    server.setFallback([](const RecordedRequest &) { return ScriptedReply::silent(); });
    const auto outcome = test::started(api.call("reports.trialBalance"));
    // The request must have reached the server before close(); otherwise the test would repeat the
    // case of a call made after closing.
    ASSERT_TRUE(server.waitForRequests(1));

    oz::test::waitForTask(api.close());

    ASSERT_TRUE(oz::test::waitUntil([&] { return outcome->finished; }, 5000));
    // Closing gives the same message as an unreachable server, not the one for a lost answer,
    // although the request had already arrived.
    EXPECT_EQ(outcome->failure, kUnreachable);
}

TEST_F(BooksApiTest, TheTokenIsNeverPrinted)
{
    const QString secret = QStringLiteral("s3cr3t-token-value");
    oz::test::ConsoleCapture console;
    {
        // The client lives in an inner block so that its closing and destruction also happen while
        // the console is captured.
        BooksApi client(baseUrl(), secret);
        // The three calls take three routes through the client: a success that publishes a table,
        // a refusal with a message, and, once the queued replies are used up, a dropped
        // connection. Their outcomes are ignored because only the printed lines matter here.
        server.enqueue(ScriptedReply::json(200, R"({"result":1,"touched":["accounts"]})"));
        server.enqueue(ScriptedReply::json(401, R"({"message":"Your session has ended."})"));
        server.setFallback([](const RecordedRequest &) { return ScriptedReply::dropped(); });
        test::finished(client.call("accounts.list"));
        test::finished(client.call("accounts.list"));
        test::finished(client.call("accounts.list"));
        oz::test::waitForTask(client.close());
    }
    for (const QString &line : console.lines())
        EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}

} // namespace
} // namespace oz::accounting
