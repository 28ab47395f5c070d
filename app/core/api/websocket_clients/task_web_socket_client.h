#pragma once
// The realtime task client of one sign-in session: one Socket.IO connection to "/tasks", whose
// pushes become four streams: the status and errors of RealtimeClient and the two signals
// below. Created and disposed by its provider; the task state holder asks it for lists.
#include "change_events/task_change_event.h"
#include "core/api/websocket_clients/realtime_client.h"
#include "core/models/task.h"

#include <vector>

namespace oz {

class TaskWebSocketClient final : public RealtimeClient
{
    Q_OBJECT
public:
    // `baseUrl` is the transport's base URL; `options` tune the reconnection (tests shorten it).
    TaskWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options = {}, QObject *parent = nullptr);

    // Emits "tasks:list" with the filters; throws WebSocketStateError unless connected.
    void listTasks(const tk::Json &filters);

    // The signals below as toolkit streams, a new one on every call.
    [[nodiscard]] tk::Stream<TaskChangeEvent> taskChangeStream() { return tk::streamOf<TaskChangeEvent>(this, &TaskWebSocketClient::taskChanges); }
    [[nodiscard]] tk::Stream<std::vector<Task>> taskListStream() { return tk::streamOf<std::vector<Task>>(this, &TaskWebSocketClient::taskList); }

signals:
    void taskChanges(const oz::TaskChangeEvent &event);
    void taskList(const std::vector<oz::Task> &tasks);
};

} // namespace oz
