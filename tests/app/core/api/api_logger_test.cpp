/*
 * Checks the error report that AppLogger posts to the base URL: its fields and their order, the
 * absence of the session token, and that a failed delivery does not reach the caller. The app
 * version is asked for over a method channel, which the test class answers itself, while
 * TransportFixture supplies the server and the stored token.
 */
#include "core/api/api_logger.h"

#include "tests/app/core/testing/sync_wait.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <toolkit/channels/method_channel.h>

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class AppLoggerTest : public testing::Test
{
protected:
    AppLoggerTest()
    {
        // Plays the platform's side of the channel. The version given here, 2.4.1, must turn up as
        // appVersion in the report.
        m_packageInfo.setMethodCallHandler([](const tk::MethodCall &, tk::MethodResult result) {
            result.success({{"appName", "Ozmira"}, {"version", "2.4.1"}, {"buildNumber", "41"}});
        });
    }
    ~AppLoggerTest() override { m_packageInfo.setMethodCallHandler({}); }

    TransportFixture fixture;

private:
    tk::MethodChannel m_packageInfo{QStringLiteral("ozmira/package_info")};
};

TEST_F(AppLoggerTest, ReportsToTheBaseUrlWithoutTheSessionToken)
{
    // Stored on purpose: without a token, its absence from the request would prove nothing.
    fixture.storeToken(QStringLiteral("secret-token"));
    fixture.server.route("POST", "/", ScriptedReply::json(200, "{}"));

    syncWait(AppLogger::logError(QStringLiteral("Unexpected init failure"), QStringLiteral("#0 main")));

    ASSERT_EQ(fixture.server.requestCount(), 1);
    const RecordedRequest request = fixture.server.requests().first();
    EXPECT_EQ(request.path, "/");
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json"));
    EXPECT_FALSE(request.hasHeader("Authorization"));
    EXPECT_FALSE(request.body.contains("secret-token"));

    const tk::Json report = tk::Json::parse(request.body.toStdString());
    std::vector<std::string> keys;
    for (const auto &item : report.items())
        keys.push_back(item.key());
    // Order counts as well as presence, since the keys are compared in the sequence in which the
    // report lists them.
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "message", "stack", "context", "timestamp", "appVersion", "device"}));
    EXPECT_EQ(report["level"], "error");
    EXPECT_EQ(report["message"], "Unexpected init failure");
    EXPECT_EQ(report["stack"], "#0 main");
    EXPECT_TRUE(report["context"].is_null());
    EXPECT_EQ(report["appVersion"], "2.4.1");
    EXPECT_EQ(report["device"], "qt, local_name: en_US");
    const QString timestamp = QString::fromStdString(report["timestamp"].get<std::string>());
    // Milliseconds are required and a zone suffix is not allowed: 2026-03-01T09:00:00.000 matches,
    // the same text with a Z at its end does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}$)")).match(timestamp).hasMatch())
        << timestamp.toStdString();
}

TEST_F(AppLoggerTest, AnUnreachableServerDoesNotFailTheCaller)
{
    fixture.server.route("POST", "/", ScriptedReply::dropped());
    EXPECT_NO_THROW(syncWait(AppLogger::logError(QStringLiteral("Unexpected init failure"), QString())));
    EXPECT_GE(fixture.server.requestCount(), 1); // Qt sends once more after a dropped connection
}

} // namespace
} // namespace oz::test
