#pragma once
// The connection half that the task, company, member and message clients share: one
// Socket.IO connection to a namespace with the session token as auth, the connection status
// and its error count, the error and presence events, and the set of subscribed ids sent again
// on every "connected". Each client owns one and adds the handlers of its data events.
//
// Its signals are the status and error streams: listeners connect with Qt::QueuedConnection,
// so that each gets the events added while it listened, later, in order. Nothing is emitted
// after dispose().
#include "change_events/connection_status.h"

#include <toolkit/channels/json.h>
#include <toolkit/socketio/socket_io_options.h>

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tk {
class SocketIoClient;
}

namespace oz {

// Gives the session token the transport keeps.
using TokenSource = std::function<QCoro::Task<QString>()>;

class RealtimeSocket final : public QObject
{
    Q_OBJECT
public:
    struct Setup {
        QString nsp;            // "/tasks"
        QString subscribeEvent; // sent once per subscribed id on every "connected"
        // Console lines of the connection events, each followed by the event's payload.
        QString connectedLine;
        QString connectErrorLine;
        QString disconnectedLine;
        QString reconnectedLine;
    };
    using Handler = std::function<void(const tk::Json &payload)>;

    // The limit of connection errors after which the status is `error`.
    static constexpr int kAttemptLimit = 5;

    RealtimeSocket(Setup setup, QString baseUrl, TokenSource token, tk::SocketIoOptions options, QObject *parent = nullptr);
    ~RealtimeSocket() override;

    // Reads the token on first use, then opens the socket; nothing when it is connected.
    // On failure: status `error`, "Connection failed: " and the error on the error stream,
    // and the returned task fails with the same error.
    [[nodiscard]] QCoro::Task<> connect();
    void disconnect();
    void dispose();
    // Throws WebSocketStateError when there is no socket or it is not connected.
    void ensureConnected() const;

    // A data event's handler, installed on every socket this opens; register before connect.
    void on(const QString &event, Handler handler);
    void emitEvent(const QString &event, tk::Json arguments = tk::Json::array());
    void subscribe(const tk::Json &id, const QString &event);
    void unsubscribe(const tk::Json &id, const QString &event);

    [[nodiscard]] ConnectionStatus status() const { return m_status; }
    [[nodiscard]] int errorCount() const { return m_errorCount; }
    [[nodiscard]] const std::vector<tk::Json> &subscribedIds() const { return m_subscribed; }
    [[nodiscard]] bool isDisposed() const { return m_disposed; }
    // Publishes on the error stream, unless disposed.
    void publishError(const QString &text);

signals:
    void connectionStatus(oz::ConnectionStatus status);
    void errors(const QString &text);

private:
    void openSocket();
    void dropSocket();
    void setupEventHandlers();
    void updateStatus(ConnectionStatus status);
    void onConnected(const tk::Json &payload);
    void onConnectError(const tk::Json &error);
    void onReconnect(const tk::Json &attempts);

    Setup m_setup;
    QString m_baseUrl;
    TokenSource m_tokenSource;
    std::optional<QString> m_token;
    tk::SocketIoOptions m_options;
    QPointer<tk::SocketIoClient> m_socket;
    std::vector<std::pair<QString, Handler>> m_handlers;
    ConnectionStatus m_status = ConnectionStatus::disconnected;
    int m_errorCount = 0;
    std::vector<tk::Json> m_subscribed;
    bool m_disposed = false;
};

} // namespace oz
