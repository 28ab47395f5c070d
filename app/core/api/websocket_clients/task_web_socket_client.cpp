/*
 * Binds the shared realtime connection to the "/tasks" namespace: pushes decoded by the base class
 * leave as taskChanges and taskList, and a list request goes out as "tasks:list".
 */
#include "core/api/websocket_clients/task_web_socket_client.h"

namespace oz {

TaskWebSocketClient::TaskWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options, QObject *parent)
    : RealtimeClient({.nsp = QStringLiteral("/tasks"),
                      .subscribeEvent = QStringLiteral("task:subscribe"),
                      .connectedLine = QStringLiteral("WebSocket connected: "),
                      .connectErrorLine = QStringLiteral("Task WebSocket connection error: "),
                      .disconnectedLine = QStringLiteral("WebSocket disconnected: "),
                      .reconnectedLine = QStringLiteral("WebSocket reconnected after ")},
                     std::move(baseUrl), std::move(token), std::move(options), parent)
{
    // Done in the constructor because handlers must be registered before connect(). A "task:data"
    // record also leaves through taskList, as a list of one. No data line is set, so
    // "task:changed" payloads are not printed.
    onDataEvents<TaskChangeEvent, Task>(
        {.changes = {"task:changed", "project:updated", "task:updated"},
         .silentChange = "task:changed",
         .list = "tasks:list", .listKey = "tasks", .listNoun = "task",
         .single = "task:data", .singleKey = "task"},
        [this](const TaskChangeEvent &event) { emit taskChanges(event); },
        [this](const std::vector<Task> &tasks) { emit taskList(tasks); });
}

void TaskWebSocketClient::listTasks(const tk::Json &filters)
{
    // The outer array is the event's argument list, so the filters travel as one argument.
    emitEvent(QStringLiteral("tasks:list"), tk::Json::array({filters}));
}

} // namespace oz
