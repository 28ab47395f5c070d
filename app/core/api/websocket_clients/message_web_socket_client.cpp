#include "core/api/websocket_clients/message_web_socket_client.h"

#include "core/api/websocket_clients/realtime_publishing.h"

namespace oz {

namespace {

RealtimeSocket::Setup messageSetup()
{
    return {.nsp = QStringLiteral("/messages"),
            .subscribeEvent = QStringLiteral("message:subscribe"),
            .connectedLine = QStringLiteral("WebSocket connected: "),
            .connectErrorLine = QStringLiteral("WebSocket connection error: "),
            .disconnectedLine = QStringLiteral("WebSocket disconnected: "),
            .reconnectedLine = QStringLiteral("WebSocket reconnected after ")};
}

} // namespace

MessageWebSocketClient::MessageWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options,
                                               QObject *parent)
    : QObject(parent)
    , m_socket(new RealtimeSocket(messageSetup(), std::move(baseUrl), std::move(token), std::move(options), this))
{
    QObject::connect(m_socket, &RealtimeSocket::connectionStatus, this, &MessageWebSocketClient::connectionStatus);
    QObject::connect(m_socket, &RealtimeSocket::errors, this, &MessageWebSocketClient::errors);
    const auto publishChange = [this](MessageChangeEvent event) { emit messageChanges(event); };
    const auto publishList = [this](std::vector<Message> messages) { emit messageList(messages); };
    m_socket->on(QStringLiteral("message:changed"), [publishChange](const tk::Json &payload) {
        RealtimePublishing::change<MessageChangeEvent>(payload, QStringLiteral("Error parsing message:changed event: "), publishChange);
    });
    m_socket->on(QStringLiteral("message:updated"), [publishChange](const tk::Json &payload) {
        RealtimePublishing::change<MessageChangeEvent>(payload, QStringLiteral("Error parsing message:updated event: "), publishChange);
    });
    m_socket->on(QStringLiteral("messages:list"), [this, publishList](const tk::Json &payload) {
        RealtimePublishing::list<Message>(payload, "messages", QStringLiteral("Error parsing messages:list: "),
                                          QStringLiteral("Failed to parse message list: "), *m_socket, publishList);
    });
    m_socket->on(QStringLiteral("message:data"), [publishList](const tk::Json &payload) {
        RealtimePublishing::single<Message>(payload, "message", QStringLiteral("Error parsing message:data: "), publishList);
    });
}

QCoro::Task<> MessageWebSocketClient::connect()
{
    return m_socket->connect();
}

void MessageWebSocketClient::disconnect()
{
    m_socket->disconnect();
}

void MessageWebSocketClient::dispose()
{
    m_socket->dispose();
}

} // namespace oz
