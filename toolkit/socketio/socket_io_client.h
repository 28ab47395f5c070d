#pragma once
// A Socket.IO (protocol 5) client for one namespace over Engine.IO 4 and a websocket. It
// sends the auth payload with every CONNECT, delivers the server's events to listeners by
// name (who may answer the server's request for an acknowledgement), sends events, and
// reconnects with back-off when the connection is lost. Whoever creates it owns it; everything runs on its thread's event loop.
//
// Listeners run synchronously while the packet is handled: a listener may disconnect the
// client, but must not destroy it (deleteLater is fine).
//
// Besides the server's events, listeners can hear these, each with the arguments shown:
//   "connect"        []                        the namespace accepted the connection
//   "connect_error"  [{"message", ...}]        an attempt failed: "timeout" or "websocket
//                                              error" (with "description"), or the server's
//                                              refusal with its message and "data", after
//                                              which the client stops reconnecting
//   "disconnect"     [reason]                  "io server disconnect", "io client disconnect",
//                                              "ping timeout", "transport close",
//                                              "transport error" or "parse error"; after
//                                              "io server disconnect" the client reconnects
//                                              only when its options say so
//   "reconnect"      [attempts]                right after "connect", when reconnection
//                                              attempts led to it
#include "toolkit/json/json.h"
#include "toolkit/json/json_node.h"
#include "toolkit/socketio/reconnect_backoff.h"
#include "toolkit/socketio/socket_io_options.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QTimer;

namespace tk {

class EngineIoSocket;
struct SocketIoFrame;
struct SocketIoPacket;

class SocketIoClient final : public QObject
{
    Q_OBJECT
public:
    // Sends the acknowledgement the server asked for; empty when it asked for none.
    using Acknowledge = std::function<void(Json arguments)>;
    // `arguments` is always a JSON list: the event's arguments after its name.
    using Listener = std::function<void(const Json &arguments, const Acknowledge &acknowledge)>;
    // The same arguments read in place from the frame's parsed text, valid while the listener
    // runs: for events whose records are decoded straight from the frame, with no tree made.
    using NodeListener = std::function<void(std::span<const JsonNode> arguments, const Acknowledge &acknowledge)>;

    // The namespace is the path of `url` (http, https, ws or wss). Throws std::invalid_argument
    // for another scheme. Does not connect yet.
    explicit SocketIoClient(const QUrl &url, SocketIoOptions options = {}, QObject *parent = nullptr);
    ~SocketIoClient() override;

    // Starts connecting; nothing when already connected or on the way.
    void connect();
    // Leaves the namespace, closes the connection and stops reconnecting. "disconnect" with
    // "io client disconnect" is delivered when the client was connected.
    void disconnect();
    [[nodiscard]] bool isConnected() const { return m_state == State::Connected; }
    // True from connect() until disconnect(), a refusal, a server disconnect or the end of
    // the reconnection attempts.
    [[nodiscard]] bool isActive() const { return m_active; }

    [[nodiscard]] QString socketNamespace() const { return m_namespace; }
    [[nodiscard]] QUrl engineUrl() const { return m_engineUrl; }

    // Listeners of one event are called in the order they were added, of either kind.
    void on(const QString &event, Listener listener);
    void onNodes(const QString &event, NodeListener listener);

    // `arguments` must be a JSON list. Sent at once when connected, otherwise kept and sent
    // after the next "connect". The reserved names above cannot be sent (std::invalid_argument).
    void emitEvent(const QString &event, Json arguments = Json::array());

private:
    enum class State { Idle, Opening, Joining, Connected, Waiting };
    struct Entry {
        QString event;
        // One of the two; shared, so that a dispatch holds it cheaply while it runs.
        std::shared_ptr<const Listener> listener;
        std::shared_ptr<const NodeListener> nodeListener;
    };
    class Arguments;

    void openEngine();
    void startEngine();
    void dropEngine();
    void onEngineOpened();
    void onEngineMessage(const QByteArray &message);
    void onEngineClosed(const QString &reason, const QString &description);
    void onPacket(const SocketIoFrame &frame);
    void onConnectAccepted();
    void onEvent(const SocketIoFrame &frame);
    void onServerEnded(const QString &event, Json argument);
    void afterFailedAttempt();
    void sendPacket(const SocketIoPacket &packet);
    // False when a listener destroyed the client.
    bool dispatch(const QString &event, Arguments &arguments, const Acknowledge &acknowledge = {});
    bool dispatch(const QString &event, Json arguments);

    QString m_namespace;
    QUrl m_engineUrl;
    SocketIoOptions m_options;
    ReconnectBackoff m_backoff;
    QTimer *m_reconnectTimer;
    QPointer<EngineIoSocket> m_engine;
    State m_state = State::Idle;
    bool m_active = false;
    // Counts connections, so that an acknowledgement owed to an earlier one is not sent on
    // a later one.
    quint64 m_session = 0;
    std::vector<Entry> m_listeners;
    // Encoded event packets emitted before the namespace accepted the connection.
    std::vector<std::string> m_sendBuffer;
};

} // namespace tk
