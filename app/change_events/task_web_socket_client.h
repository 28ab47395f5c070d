#pragma once
// The realtime task client of one sign-in session: one Socket.IO connection to "/tasks", whose
// pushes become four streams, the signals below (connect with Qt::QueuedConnection: each
// listener gets what was published while it listened, later and in order; nothing is
// replayed). Created and disposed by its provider; the task state holder asks it for lists.
#include "change_events/connection_status.h"
#include "change_events/task_change_event.h"
#include "core/api/websocket_clients/realtime_socket.h"
#include "core/models/task.h"

#include <toolkit/channels/json.h>
#include <toolkit/socketio/socket_io_options.h>

#include <QCoro/QCoroTask>
#include <QtCore/QObject>

#include <vector>

namespace oz {

class TaskWebSocketClient final : public QObject
{
    Q_OBJECT
public:
    // `baseUrl` is the transport's base URL; `options` tune the reconnection (tests shorten it).
    TaskWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options = {}, QObject *parent = nullptr);

    [[nodiscard]] QCoro::Task<> connect();
    void disconnect();
    void dispose();
    // Emits "tasks:list" with the filters; throws WebSocketStateError unless connected.
    void listTasks(const tk::Json &filters);

    [[nodiscard]] ConnectionStatus status() const { return m_socket->status(); }

signals:
    void connectionStatus(oz::ConnectionStatus status);
    void taskChanges(const oz::TaskChangeEvent &event);
    void taskList(const std::vector<oz::Task> &tasks);
    void errors(const QString &text);

private:
    RealtimeSocket *m_socket;
};

} // namespace oz
