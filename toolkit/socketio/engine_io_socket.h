#pragma once
// One Engine.IO (protocol 4) connection over a websocket: waits for the server's handshake,
// answers its pings, notices when it falls silent, and carries the messages of the layer
// above. One object per attempt; the SocketIoClient that opened it owns it.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>
#include <string>

class QTimer;
class QWebSocket;

namespace tk {

class EngineIoSocket final : public QObject
{
    Q_OBJECT
public:
    EngineIoSocket(QUrl url, std::chrono::milliseconds openTimeout, QObject *parent = nullptr);
    ~EngineIoSocket() override;

    void open();
    // Sends one message of the layer above; dropped unless the handshake has come.
    void send(const std::string &message);
    // Closes without any further signal and deletes itself once the websocket has said
    // goodbye, so that what was sent just before still reaches the server.
    void closeAndDelete();

    [[nodiscard]] bool isOpen() const { return m_open; }

    // How long the server may stay silent, from the handshake's "pingInterval" and
    // "pingTimeout" (whole milliseconds, not negative); none when the handshake is malformed.
    // The sum is held to the timer's range.
    [[nodiscard]] static std::optional<std::chrono::milliseconds> heartbeatLimitOf(const QByteArray &handshake);

signals:
    void opened();
    void messageReceived(const QByteArray &message);
    // Once, for the first reason the connection ended: "transport close", "transport error",
    // "ping timeout", "parse error" or, before the handshake, "timeout". `description` is the
    // websocket's error text, when there is one.
    void closed(const QString &reason, const QString &description);

private:
    void onTextMessage(const QString &text);
    void onHandshake(const QByteArray &payload);
    void onDisconnected();
    void fail(const QString &reason);

    QUrl m_url;
    QWebSocket *m_socket;
    QTimer *m_openTimer;
    QTimer *m_heartbeatTimer;
    std::chrono::milliseconds m_heartbeatLimit{0};
    bool m_open = false;
    bool m_finished = false;
    bool m_socketError = false;
};

} // namespace tk
