#pragma once
// The realtime message client of one sign-in session: one Socket.IO connection to "/messages"
// for the message window holder. Its signals are its streams; connect with
// Qt::QueuedConnection (later, in order, nothing replayed). It has no list request and no
// subscriptions. Created and disposed by its provider.
#include "change_events/connection_status.h"
#include "core/api/websocket_clients/message_change_event.h"
#include "core/api/websocket_clients/realtime_socket.h"
#include "core/models/message.h"

#include <toolkit/socketio/socket_io_options.h>

#include <QCoro/QCoroTask>
#include <QtCore/QObject>

#include <vector>

namespace oz {

class MessageWebSocketClient final : public QObject
{
    Q_OBJECT
public:
    MessageWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options = {}, QObject *parent = nullptr);

    [[nodiscard]] QCoro::Task<> connect();
    void disconnect();
    void dispose();

    [[nodiscard]] ConnectionStatus status() const { return m_socket->status(); }

signals:
    void connectionStatus(oz::ConnectionStatus status);
    void messageChanges(const oz::MessageChangeEvent &event);
    // The lists of "messages:list" and "message:data"; nothing in the system reads them.
    void messageList(const std::vector<oz::Message> &messages);
    void errors(const QString &text);

private:
    RealtimeSocket *m_socket;
};

} // namespace oz
