#include "core/api/intercepted_http_client.h"

#include "core/api/bearer_interceptor.h"
#include "tests/app/core/testing/sync_wait.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(InterceptedHttpClient, BearerInterceptorReplacesTheAuthorizationAndRepliesPassThrough)
{
    TransportFixture fixture;
    fixture.storeToken(QStringLiteral("tok-7"));
    fixture.server.route("GET", "/attendance/today", ScriptedReply::json(403, R"({"error":"no"})"));
    InterceptedHttpClient client;
    client.addInterceptor(std::make_unique<BearerInterceptor>());

    const HttpResponse response = syncWait(client.send(
        {.method = "GET",
         .url = QUrl(fixture.baseUrl() + QStringLiteral("/attendance/today")),
         .headers = {{QStringLiteral("authorization"), QStringLiteral("Bearer old")}, {QStringLiteral("X-Trace"), QStringLiteral("1")}}}));

    EXPECT_EQ(response, (HttpResponse{403, R"({"error":"no"})"}));
    const RecordedRequest request = fixture.server.requests().value(0);
    EXPECT_EQ(request.header("Authorization"), QByteArray("Bearer tok-7"));
    EXPECT_EQ(std::count_if(request.headers.begin(), request.headers.end(),
                            [](const auto &header) { return header.first.compare("authorization", Qt::CaseInsensitive) == 0; }),
              1);
}

} // namespace
} // namespace oz::test
