/*
 * Checks the HTTP client that runs interceptors, and the provider that hands it out, against a
 * scripted server. Both tests store a token first, send a request through the client and then read
 * the recorded request to see which Authorization header went out.
 */
#include "core/api/intercepted_http_client.h"

#include "core/api/bearer_interceptor.h"
#include "providers/dio_provider.h"
#include "tests/support/wait_for.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <toolkit/state/provider_container.h>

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

    // The caller passes an authorization header in lower case, which the interceptor must replace
    // and not merely add to.
    const HttpResponse response = waitForTask(client.send(
        {.method = "GET",
         .url = QUrl(fixture.baseUrl() + QStringLiteral("/attendance/today")),
         .headers = {{QStringLiteral("authorization"), QStringLiteral("Bearer old")}, {QStringLiteral("X-Trace"), QStringLiteral("1")}}}));

    // A 403 comes back as an ordinary response with its body and content type, not as an
    // exception.
    EXPECT_EQ(response, (HttpResponse{403, R"({"error":"no"})", "application/json"}));
    const RecordedRequest request = fixture.server.requests().value(0);
    EXPECT_EQ(request.header("Authorization"), QByteArray("Bearer tok-7"));
    // Header names ignore case, so the count does too; a leftover "authorization" beside the new
    // header would make it 2.
    EXPECT_EQ(std::count_if(request.headers.begin(), request.headers.end(),
                            [](const auto &header) { return header.first.compare("authorization", Qt::CaseInsensitive) == 0; }),
              1);
}

} // namespace
} // namespace oz::test

namespace oz::test {
namespace {

TEST(DioProvider, OneClientPerScopeThatSendsTheBearerHeader)
{
    TransportFixture fixture;
    fixture.storeToken(QStringLiteral("tok-3"));
    fixture.server.route("GET", "/employees", ScriptedReply::json(200, "[]"));
    tk::ProviderContainer first;
    tk::ProviderContainer second;

    // Reading twice from one container gives the same client, while a second container builds its
    // own.
    const std::shared_ptr<InterceptedHttpClient> client = first.read(dioProvider);
    EXPECT_EQ(first.read(dioProvider), client);
    EXPECT_NE(second.read(dioProvider), client);

    waitForTask(client->get(QUrl(fixture.baseUrl() + QStringLiteral("/employees"))));
    EXPECT_EQ(fixture.server.requests().value(0).header("Authorization"), QByteArray("Bearer tok-3"));
}

} // namespace
} // namespace oz::test
