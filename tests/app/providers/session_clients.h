#pragma once
// A signed-in session whose realtime clients meet the real socket.io peer: the token a sign-in
// stored is in the credential store, and "API_URL" names the peer, so the session's client
// providers connect to it as they would to the server. The peer hands plain HTTP requests on
// to the transport's server, where a page's REST calls are answered.
#include "core/api/api_client.h"
#include "core/services/dot_env.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/socket_io_peer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oz::test {

inline const QString kSessionToken = QStringLiteral("session-token-7");

class SessionClients : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.start()) << peer.error().toStdString();
        transport.storeToken(kSessionToken);
        const QString envPath = m_env.filePath(QStringLiteral(".env"));
        QFile env(envPath);
        ASSERT_TRUE(env.open(QIODevice::WriteOnly));
        env.write("API_URL=" + peer.url().toString().toUtf8() + "\n");
        env.close();
        DotEnv::load(envPath);
        ApiClient::reset();
    }

    [[nodiscard]] bool connectedTo(const char *nsp)
    {
        const auto connection = peer.waitFor(SocketIoPeer::recordOf("connection", {{"nsp", nsp}}));
        return connection && connection->at("auth") == tk::Json{{"token", kSessionToken.toStdString()}};
    }

    // Waits for the client in the namespace, then has the server greet it, which is when a
    // client counts as connected.
    [[nodiscard]] bool serverSaysConnected(const char *nsp)
    {
        return connectedTo(nsp)
               && peer.emitEvent(QString::fromLatin1(nsp), QStringLiteral("connected"), tk::Json::array({tk::Json{{"userId", "u1"}}}));
    }

    TransportFixture transport;
    SocketIoPeer peer{{.tokens = {kSessionToken}, .forwardHttpTo = transport.server.port()}};

private:
    QTemporaryDir m_env;
};

} // namespace oz::test
