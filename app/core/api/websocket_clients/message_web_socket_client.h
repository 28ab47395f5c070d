#pragma once
// The realtime message client of one sign-in session: one Socket.IO connection to "/messages"
// for the message window holder, with the status and errors of RealtimeClient and the streams
// below. It has no list request and no subscriptions. Created and disposed by its provider.
#include "core/api/websocket_clients/message_change_event.h"
#include "core/api/websocket_clients/realtime_client.h"
#include "core/models/message.h"

#include <vector>

namespace oz {

class MessageWebSocketClient final : public RealtimeClient
{
    Q_OBJECT
public:
    MessageWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options = {}, QObject *parent = nullptr);

    // The change signal below as a toolkit stream, a new one on every call.
    [[nodiscard]] tk::Stream<MessageChangeEvent> messageChangeStream() { return tk::streamOf<MessageChangeEvent>(this, &MessageWebSocketClient::messageChanges); }

signals:
    void messageChanges(const oz::MessageChangeEvent &event);
    // The lists of "messages:list" and "message:data"; nothing in the system reads them.
    void messageList(const std::vector<oz::Message> &messages);
};

} // namespace oz
