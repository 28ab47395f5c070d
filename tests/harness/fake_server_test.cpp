/*
 * Sends real HTTP requests through Qt's network classes to a FakeServer and checks both ends: what
 * the client got back and what the server recorded. A route is scripted first, then the request
 * goes to the server's base URL, and a signal spy runs the event loop until the reply finishes.
 * Recorded requests are read only after that wait.
 */
#include "tests/support/fake_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(FakeServer, RecordsRequestInWireOrderAndAnswersRoute)
{
    FakeServer server;
    server.route("POST", "/things", ScriptedReply::json(201, R"({"ok":true})"));
    QNetworkAccessManager network;
    // The route was registered as "/things" without a query, so this must still match it, with
    // "x=1" recorded apart from the path.
    QNetworkRequest request(QUrl(server.baseUrl().toString() + "/things?x=1"));
    // Zeta goes first on purpose: a server that sorted its headers by name would put Alpha ahead
    // and fail the order check below.
    request.setRawHeader("Zeta", "1");
    request.setRawHeader("Alpha", "2");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *reply = network.post(request, R"({"a":1})");
    // Attaching the spy after the post misses nothing, since the reply finishes only once the
    // event loop runs, which happens in the wait.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(5000));

    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    EXPECT_EQ(reply->readAll(), R"({"ok":true})");
    // Must hold before the first request is taken, as an empty list has none.
    ASSERT_EQ(server.requestCount(), 1);
    const RecordedRequest &seen = server.requests().first();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/things");
    EXPECT_EQ(seen.query, "x=1");
    EXPECT_EQ(seen.body, R"({"a":1})");
    // Sent as "Zeta" and asked for as "zeta": the lookup ignores case, while the list searched
    // below keeps the spelling.
    EXPECT_EQ(seen.header("zeta"), QByteArray("1"));
    const auto zeta = std::find_if(seen.headers.begin(), seen.headers.end(), [](auto &h) { return h.first == "Zeta"; });
    const auto alpha = std::find_if(seen.headers.begin(), seen.headers.end(), [](auto &h) { return h.first == "Alpha"; });
    EXPECT_LT(zeta, alpha);
    delete reply;
}

TEST(FakeServer, DroppedConnectionGivesNoReply)
{
    FakeServer server;
    // Qt sends an idempotent request again once after a dropped connection, so drop every time.
    server.route("GET", "/", ScriptedReply::dropped());
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(server.baseUrl()));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    // No response arrived, so the attribute is an invalid variant; reading it as a number would
    // give a misleading 0.
    EXPECT_FALSE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());
    // A lower bound, because the number of attempts is up to the client.
    EXPECT_GE(server.requestCount(), 1);
    delete reply;
}

} // namespace
} // namespace oz::test
