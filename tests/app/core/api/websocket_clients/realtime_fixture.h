#pragma once
// What the realtime client tests share: the socket.io peer, the session token, reconnection
// delays short enough for a test, and records of what a client published.
#include "change_events/connection_status.h"

#include "tests/support/socket_io_peer.h"
#include "tests/support/wait_for.h"

#include <toolkit/socketio/socket_io_options.h>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace oz::test {

inline QCoro::Task<QString> sessionToken()
{
    co_return QStringLiteral("valid-token");
}

// For clients that are never connected.
inline QCoro::Task<QString> noToken()
{
    co_return QString();
}

inline tk::SocketIoOptions quickReconnection()
{
    using std::chrono::milliseconds;
    return {.reconnectionDelay = milliseconds(30), .reconnectionDelayMax = milliseconds(60), .randomizationFactor = 0.0};
}

// Everything a signal published, as its listeners get it: queued, later, in order.
template<class T>
class Published
{
public:
    template<class Sender, class Signal>
    Published(Sender *sender, Signal signal)
    {
        QObject::connect(sender, signal, &m_context, [this](const T &value) { m_values.push_back(value); }, Qt::QueuedConnection);
    }
    [[nodiscard]] const std::vector<T> &values() const { return m_values; }
    bool waitForCount(std::size_t count, int milliseconds = 5000)
    {
        return oz::test::waitUntil([&] { return m_values.size() >= count; }, milliseconds);
    }

private:
    QObject m_context;
    std::vector<T> m_values;
};

class RealtimeClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_peer = std::make_unique<SocketIoPeer>();
        ASSERT_TRUE(m_peer->start()) << m_peer->error().toStdString();
    }

    [[nodiscard]] QString baseUrl() const { return m_peer->url().toString(); }

    // Waits until the client's socket is in the namespace, then has the server say "connected".
    void serverSaysConnected(const QString &nsp)
    {
        ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", nsp.toStdString()}})));
        ASSERT_TRUE(m_peer->emitEvent(nsp, "connected", tk::Json::array({tk::Json{{"userId", "u1"}}})));
    }

    std::unique_ptr<SocketIoPeer> m_peer;
};

} // namespace oz::test
