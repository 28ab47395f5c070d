/*
 * Binds the shared realtime connection to "/messages" and re-emits its decoded events as signals.
 * The class only listens: it adds no requests of its own to what RealtimeClient does.
 */
#include "core/api/websocket_clients/message_web_socket_client.h"

namespace oz {

MessageWebSocketClient::MessageWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options,
                                               QObject *parent)
    : RealtimeClient({.nsp = QStringLiteral("/messages"),
                      .subscribeEvent = QStringLiteral("message:subscribe"),
                      .connectedLine = QStringLiteral("WebSocket connected: "),
                      .connectErrorLine = QStringLiteral("WebSocket connection error: "),
                      .disconnectedLine = QStringLiteral("WebSocket disconnected: "),
                      .reconnectedLine = QStringLiteral("WebSocket reconnected after ")},
                     std::move(baseUrl), std::move(token), std::move(options), parent)
{
    // Two event names feed messageChanges(), so a holder sees one stream whichever the server
    // uses. Registered here, before any socket exists, because the base hands its handlers to a
    // socket just before connecting it.
    onDataEvents<MessageChangeEvent, Message>(
        {.changes = {"message:changed", "message:updated"},
         .list = "messages:list", .listKey = "messages", .listNoun = "message",
         .single = "message:data", .singleKey = "message"},
        [this](const MessageChangeEvent &event) { emit messageChanges(event); },
        [this](const std::vector<Message> &messages) { emit messageList(messages); });
}

} // namespace oz
