#pragma once
// What a test of the transport stands on: a real loopback server, the fake host answering the host
// channels (preferences in memory), and an in-memory credential store in place of the keychain. While it
// lives, ApiClient::http() talks to its server.
#include "core/services/memory_secure_store.h"
#include "tests/support/fake_host.h"
#include "tests/support/fake_server.h"

#include <QTemporaryDir>

#include <memory>

namespace oz::test {

class TransportFixture
{
public:
    TransportFixture();
    ~TransportFixture();

    // Stores `token` as the session token, as a sign-in would have.
    void storeToken(const QString &token);
    [[nodiscard]] std::optional<QString> storedToken() const;

    [[nodiscard]] QString baseUrl() const { return server.baseUrl().toString(); }

    // Proves that the application has sent nothing more: once every queued call has run, a
    // request through its own client (ApiClient::http()) makes the round trip to the server, so
    // that what the server has not recorded by then was never sent. False when it got no answer.
    [[nodiscard]] bool roundTrip();

    FakeServer server;
    FakeHost host;
    std::shared_ptr<MemorySecureStore> store = std::make_shared<MemorySecureStore>();

private:
    QTemporaryDir m_assets;
};

} // namespace oz::test
