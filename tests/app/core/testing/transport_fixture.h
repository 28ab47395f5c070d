#pragma once
// What a test of the transport stands on: a real loopback server, an in-memory preference
// store on the channel, and an in-memory credential store in place of the keychain. While it
// lives, ApiClient::http() talks to its server.
#include "core/services/memory_secure_store.h"
#include "tests/app/core/testing/memory_preferences.h"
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

    FakeServer server;
    MemoryPreferences prefs;
    std::shared_ptr<MemorySecureStore> store = std::make_shared<MemorySecureStore>();

private:
    QTemporaryDir m_assets;
};

} // namespace oz::test
