/*
 * Checks what LocalHttp puts on the wire and what it gives back, with a fixture that supplies the
 * server, the token store and the preferences. Most tests script a reply, make one call and
 * compare the recorded request, including the order of its headers. Error statuses come back as
 * responses, while a call without an answer throws NetworkError. The last tests cover the token:
 * it is read from a store opened on first use, and one left in the preferences is moved there.
 * Stores are reached through static functions of LocalHttp, so a test that needs other stores
 * resets them before its first call.
 */
#include "core/api/local_http.h"

#include "core/api/network_error.h"
#include "tests/support/wait_for.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <toolkit/async/fake_clock.h>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace oz::test {
namespace {

// Limits the comparison to these names, because Qt adds headers of its own, such as Host, that the
// tests do not want to list.
const QList<QByteArray> kHeadersOfThisLayer = {"X-Trace", "Authorization", "Content-Type"};

// The headers of this layer (and of the caller) as they reached the wire, in order.
QList<QPair<QByteArray, QByteArray>> ownHeaders(const RecordedRequest &request)
{
    QList<QPair<QByteArray, QByteArray>> own;
    // Walking the request's headers on the outside keeps their wire order and keeps repeats, so a
    // second Authorization header shows up as an extra entry.
    for (const auto &header : request.headers) {
        for (const QByteArray &name : kHeadersOfThisLayer) {
            if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                own.append(header);
        }
    }
    return own;
}

class LocalHttpTest : public testing::Test
{
protected:
    // Puts a token in the store before each test, hence the "Bearer tok-1" expected below unless a
    // test changes the token or the stores.
    LocalHttpTest() { fixture.storeToken(QStringLiteral("tok-1")); }

    RecordedRequest onlyRequest() const
    {
        // A fatal ASSERT cannot be used in a function that returns a value. If nothing was
        // recorded, value(0) gives a default request instead of reading out of range.
        EXPECT_EQ(fixture.server.requestCount(), 1);
        return fixture.server.requests().value(0);
    }

    // Must stay above http, whose initialiser asks the fixture for the server's address.
    TransportFixture fixture;
    LocalHttp http{fixture.baseUrl()};
};

TEST_F(LocalHttpTest, GetJoinsBaseUrlPathAndQueryStringWithNothingBetween)
{
    fixture.server.route("GET", "/tasks/v2/cached", ScriptedReply::json(200, R"({"tasks":[]})"));

    // The query string brings its own question mark and is appended as it is, giving
    // /tasks/v2/cached?projectId=p-1&status=pending. The server records the part after the mark
    // separately.
    const HttpResponse response = waitForTask(
        http.get(QStringLiteral("/tasks/v2/cached"), {.queries = QStringLiteral("?projectId=p-1&status=pending")}));

    EXPECT_EQ(response, (HttpResponse{200, R"({"tasks":[]})", "application/json"}));
    const RecordedRequest request = onlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/tasks/v2/cached");
    EXPECT_EQ(request.query, "projectId=p-1&status=pending");
    EXPECT_EQ(ownHeaders(request), (QList<QPair<QByteArray, QByteArray>>{{"Authorization", "Bearer tok-1"}}));
    EXPECT_TRUE(request.body.isEmpty());
}

TEST_F(LocalHttpTest, GetWithBodyIsRefusedAndSendsNothing)
{
    // Uses try and catch instead of EXPECT_THROW because the message is checked as well. The error
    // is a std::invalid_argument and not a NetworkError, as the call itself is wrong and nothing
    // was sent.
    try {
        waitForTask(http.get(QStringLiteral("/users/me"), {.body = tk::Json{{"a", 1}}}));
        FAIL() << "a GET with a body was accepted";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "Don't pass in body for get method");
    }
    EXPECT_EQ(fixture.server.requestCount(), 0);
}

// One row of the POST suite: the options given to the call, then the headers in the order they
// must arrive and the exact bytes of the body.
struct PostCase {
    const char *name;
    HttpPostOptions options;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

class LocalHttpPost : public LocalHttpTest, public testing::WithParamInterface<PostCase>
{
};

TEST_P(LocalHttpPost, SendsHeadersInOrderAndJsonBody)
{
    fixture.server.route("POST", "/login", ScriptedReply::json(200, "{}"));

    waitForTask(http.post(QStringLiteral("/login"), GetParam().options));

    const RecordedRequest request = onlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(ownHeaders(request), GetParam().headers);
    EXPECT_EQ(request.body, GetParam().body);
}

// The rows show the order: the caller's headers, then this layer's Authorization, then
// Content-Type. An Authorization from the caller is dropped whatever its case, so one is sent.
// Without hasJsonHeaders no Content-Type is added, but the caller's own stays. A missing body goes
// out as the JSON word null.
INSTANTIATE_TEST_SUITE_P(
    LocalHttp, LocalHttpPost,
    testing::Values(
        PostCase{"json_body",
                 {.body = tk::Json{{"email", "a@b.c"}, {"password", "p"}}},
                 {{"Authorization", "Bearer tok-1"}, {"Content-Type", "application/json"}},
                 R"({"email":"a@b.c","password":"p"})"},
        PostCase{"no_body_sends_null", {}, {{"Authorization", "Bearer tok-1"}, {"Content-Type", "application/json"}}, "null"},
        PostCase{"caller_headers_first_and_their_authorization_replaced",
                 {.headers = {{"X-Trace", "t-9"}, {"Authorization", "Bearer forged"}}},
                 {{"X-Trace", "t-9"}, {"Authorization", "Bearer tok-1"}, {"Content-Type", "application/json"}},
                 "null"},
        PostCase{"caller_authorization_in_lower_case_is_replaced_too",
                 {.headers = {{"authorization", "Bearer forged"}}},
                 {{"Authorization", "Bearer tok-1"}, {"Content-Type", "application/json"}},
                 "null"},
        PostCase{"without_json_headers_no_content_type_at_all",
                 {.body = tk::Json{{"a", 1}}, .hasJsonHeaders = false},
                 {{"Authorization", "Bearer tok-1"}},
                 R"({"a":1})"},
        PostCase{"without_json_headers_the_callers_content_type_stays",
                 {.headers = {{"Content-Type", "text/plain"}}, .hasJsonHeaders = false},
                 {{"Content-Type", "text/plain"}, {"Authorization", "Bearer tok-1"}},
                 "null"}),
    [](const auto &info) { return std::string(info.param.name); });

// The order differs from POST: here Content-Type comes before Authorization.
TEST_F(LocalHttpTest, PutAndPatchSendContentTypeThenAuthorizationAndTheObject)
{
    for (const QByteArray method : {"PUT", "PATCH"}) {
        SCOPED_TRACE(method.toStdString());
        fixture.server.route(method, "/tasks/7", ScriptedReply::json(200, "{}"));
        // The body must keep the keys in the order written here, status before priority; sorting
        // them by name would swap the two.
        const tk::Json object = {{"status", "printing"}, {"priority", 2}};
        const HttpResponse response = waitForTask(method == "PUT" ? http.put(QStringLiteral("/tasks/7"), object)
                                                                     : http.patch(QStringLiteral("/tasks/7"), object));
        EXPECT_EQ(response.statusCode, 200);
        // Both methods use the same server, so the request just made is the last one recorded.
        const RecordedRequest request = fixture.server.requests().last();
        EXPECT_EQ(request.method, method);
        EXPECT_EQ(ownHeaders(request), (QList<QPair<QByteArray, QByteArray>>{
                                           {"Content-Type", "application/json"}, {"Authorization", "Bearer tok-1"}}));
        EXPECT_EQ(request.body, R"({"status":"printing","priority":2})");
    }
}

// DELETE sends the JSON word null as its body, as a POST without a body does, but without
// announcing a content type.
TEST_F(LocalHttpTest, DeleteSendsNullBodyAndNoContentType)
{
    fixture.server.route("DELETE", "/printers/3", ScriptedReply::json(204, ""));

    const HttpResponse response = waitForTask(http.deleteRequest(QStringLiteral("/printers/3")));

    EXPECT_EQ(response.statusCode, 204);
    const RecordedRequest request = onlyRequest();
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(ownHeaders(request), (QList<QPair<QByteArray, QByteArray>>{{"Authorization", "Bearer tok-1"}}));
    EXPECT_EQ(request.body, "null");
}

TEST_F(LocalHttpTest, ErrorStatusesAndRedirectsComeBackAsResponses)
{
    struct Row {
        const char *name;
        ScriptedReply reply;
        QString contentType;
    };
    // The redirect row sets no Content-Type, so an empty one is expected. Following its Location
    // would lead to another address and could not give back the 302 and its body.
    const Row rows[] = {
        {"unauthorised", ScriptedReply::json(401, R"({"message":"no"})"), "application/json"},
        {"server_error", ScriptedReply::json(500, "boom"), "application/json"},
        {"redirect_not_followed",
         {.status = 302, .body = "moved", .headers = {{"Location", "http://127.0.0.1:1/elsewhere"}}},
         ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        fixture.server.enqueue(row.reply);
        const HttpResponse response = waitForTask(http.get(QStringLiteral("/users/me")));
        EXPECT_EQ(response, (HttpResponse{row.reply.status, row.reply.body, row.contentType}));
    }
    // Three rows make three requests, so no error status led to a second try.
    EXPECT_EQ(fixture.server.requestCount(), 3);
}

TEST_F(LocalHttpTest, RequestWithoutAnswerFailsWithNetworkError)
{
    fixture.server.route("POST", "/logout", ScriptedReply::dropped());
    // The dropped connection leaves no status to return, so the call has to throw when its task is
    // awaited.
    EXPECT_THROW(waitForTask(http.post(QStringLiteral("/logout"))), NetworkError);
}

// The failure text of a call, or none when it was answered.
QCoro::Task<std::optional<QString>> failureWhenDone(QCoro::Task<HttpResponse> call)
{
    // The call was passed by value and lives in this coroutine's frame until it finishes. A reply
    // with an error status counts as answered here and gives none.
    try {
        (void)co_await call;
    } catch (const NetworkError &error) {
        co_return QString::fromUtf8(error.what());
    }
    co_return std::nullopt;
}

// Qt keeps six connections a host: six replies that trickle for ever would hold them all, and
// every later call would wait behind them, were there no time limit on each call.
TEST_F(LocalHttpTest, SixTricklingRepliesDoNotHoldUpASeventhCallPastItsLimit)
{
    using namespace std::chrono_literals;
    // Made before the first call, so that the time limits of the calls below are measured on it.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    fixture.server.route("GET", "/materials", ScriptedReply::trickle(20ms));
    fixture.server.route("POST", "/tasks", ScriptedReply::json(201, R"({"id":7})"));
    std::vector<QCoro::Task<std::optional<QString>>> trickling;
    for (int i = 0; i < 6; ++i)
        trickling.push_back(failureWhenDone(http.get(QStringLiteral("/materials"))));
    ASSERT_TRUE(fixture.server.waitForRequests(6));
    // Made while the six connections are taken, so it has to wait its turn without reaching the
    // server.
    QCoro::Task<std::optional<QString>> seventh = failureWhenDone(http.post(QStringLiteral("/tasks")));
    ASSERT_TRUE(runUntilIdle());

    // One second short of the limit the six still hold their connections, and the count stays at
    // 6. The next second ends them at exactly the limit.
    clock.advance(HttpTransport::kTimeLimit - 1s);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(fixture.server.requestCount(), 6) << "the seventh waits for a connection";
    clock.advance(1s);
    for (auto &call : trickling)
        EXPECT_EQ(waitForTask(std::move(call)), QString::fromUtf8(HttpTransport::kTimeLimitPassed));
    // Sent once a connection is free, and answered without the clock moving again.
    EXPECT_EQ(waitForTask(std::move(seventh)), std::nullopt);
    EXPECT_EQ(fixture.server.requestCount(), 7);
}

TEST_F(LocalHttpTest, WithoutTokenTheHeaderCarriesTheWordNull)
{
    // The new factory returns an empty store, which takes the place of the one that got tok-1 in
    // the constructor.
    LocalHttp::resetStores([] { return std::make_shared<MemorySecureStore>(); });
    fixture.server.route("GET", "/users/me", ScriptedReply::json(401, "{}"));

    waitForTask(http.get(QStringLiteral("/users/me")));

    // A missing token does not stop the request or leave the header out; the word null is sent in
    // its place.
    EXPECT_EQ(onlyRequest().header("Authorization"), QByteArray("Bearer null"));
}

TEST_F(LocalHttpTest, ANewTokenIsUsedFromTheNextRequestOn)
{
    // Answers whatever path is asked for, so /a and /b need no routes.
    fixture.server.setFallback([](const RecordedRequest &) { return ScriptedReply::json(200, "{}"); });
    waitForTask(http.get(QStringLiteral("/a")));
    // The token is written straight to the store and http is not told. The second request can
    // carry tok-2 only if the token is looked up again for it.
    waitForTask(LocalHttp::credentials()->write(LocalHttp::kTokenKey, QStringLiteral("tok-2")));
    waitForTask(http.get(QStringLiteral("/b")));

    ASSERT_EQ(fixture.server.requestCount(), 2);
    EXPECT_EQ(fixture.server.requests()[0].header("Authorization"), QByteArray("Bearer tok-1"));
    EXPECT_EQ(fixture.server.requests()[1].header("Authorization"), QByteArray("Bearer tok-2"));
    EXPECT_EQ(fixture.storedToken(), QStringLiteral("tok-2"));
}

TEST_F(LocalHttpTest, ATokenLeftInThePreferencesMovesToTheCredentialStore)
{
    const auto store = std::make_shared<MemorySecureStore>();
    // The factory hands out a store the test also holds, so the test can look at its entries
    // afterwards. It starts empty, which is the condition for the old token to be moved.
    LocalHttp::resetStores([store] { return store; });
    fixture.host.preferences()["jwtToken"] = "legacy-token";

    const HttpHeaders headers = waitForTask(LocalHttp::getHeaders());

    EXPECT_EQ(headers, (HttpHeaders{{QStringLiteral("Authorization"), QStringLiteral("Bearer legacy-token")}}));
    EXPECT_EQ(store->entries().value(LocalHttp::kTokenKey), QStringLiteral("legacy-token"));
    // The token must be gone from the preferences once it is in the store, so that it is not kept
    // in two places.
    EXPECT_FALSE(fixture.host.preferences().contains("jwtToken"));
    EXPECT_TRUE(LocalHttp::prefs().has_value());
}

TEST_F(LocalHttpTest, AStoredTokenWinsOverOneLeftInThePreferences)
{
    // The store already has tok-1 from the constructor, so both places hold a token when the
    // headers are built.
    fixture.host.preferences()["jwtToken"] = "legacy-token";

    const HttpHeaders headers = waitForTask(LocalHttp::getHeaders());

    EXPECT_EQ(headers.value(0).second, QStringLiteral("Bearer tok-1"));
    // Nothing was moved, and the old entry is left where it was.
    EXPECT_TRUE(fixture.host.preferences().contains("jwtToken"));
}

TEST_F(LocalHttpTest, OverlappingFirstCallsOpenTheStoresOnce)
{
    int opened = 0;
    const auto store = fixture.store;
    // Counts how often the factory runs; opened outlives both calls because they are awaited
    // before the test ends.
    LocalHttp::resetStores([store, &opened] {
        ++opened;
        return store;
    });
    // Both calls start before either is awaited, so the second can come in while the first is
    // still opening the stores.
    QCoro::Task<HttpHeaders> first = LocalHttp::getHeaders();
    QCoro::Task<HttpHeaders> second = LocalHttp::getHeaders();

    EXPECT_EQ(waitForTask(std::move(first)).value(0).second, QStringLiteral("Bearer tok-1"));
    // The second call must also get the token, and not go on with stores that are not ready yet.
    EXPECT_EQ(waitForTask(std::move(second)).value(0).second, QStringLiteral("Bearer tok-1"));
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace oz::test
