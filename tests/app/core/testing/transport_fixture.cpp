/*
 * Points the application's HTTP client at the fixture's loopback server through a temporary .env
 * file, and its credentials at an in-memory store. The members exist before the constructor body
 * runs, so the server's address is already known there. The destructor resets the client and swaps
 * in an empty store, so a stored token does not reach the next test.
 */
#include "tests/app/core/testing/transport_fixture.h"

#include "core/api/api_client.h"
#include "core/api/local_http.h"
#include "core/services/dot_env.h"

#include "tests/support/wait_for.h"

#include <QCoro/QCoroTask>
#include <QFile>

#include <exception>

namespace oz::test {
namespace {

void useFreshStores(std::shared_ptr<SecureStore> store)
{
    LocalHttp::resetStores([store] { return store; });
}

} // namespace

TransportFixture::TransportFixture()
{
    useFreshStores(store);
    const QString envPath = m_assets.filePath(QStringLiteral(".env"));
    QFile env(envPath);
    env.open(QIODevice::WriteOnly);
    // The address is known only at run time, so the file is written anew for each fixture.
    env.write("API_URL=" + baseUrl().toUtf8() + "\n");
    env.close();
    DotEnv::load(envPath);
    ApiClient::reset();
}

TransportFixture::~TransportFixture()
{
    ApiClient::reset();
    useFreshStores(std::make_shared<MemorySecureStore>());
}

void TransportFixture::storeToken(const QString &token)
{
    waitForTask(store->write(LocalHttp::kTokenKey, token));
}

bool TransportFixture::roundTrip()
{
    // Queued calls run first, so the requests they make go out ahead of the probe below.
    if (!runUntilIdle())
        return false;
    try {
        if (waitForTask(ApiClient::http().get(FakeServer::kRoundTripPath)).statusCode != 200)
            return false;
    } catch (const std::exception &) {
        // A failed request becomes a plain false, so the caller has one result to check.
        return false;
    }
    // The answers that came with it are handed on through queued calls.
    return runUntilIdle();
}

std::optional<QString> TransportFixture::storedToken() const
{
    const auto found = store->entries().constFind(LocalHttp::kTokenKey);
    return found == store->entries().cend() ? std::nullopt : std::optional<QString>(*found);
}

} // namespace oz::test
