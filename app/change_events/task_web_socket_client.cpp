/*
 * Turns the pushes of one Socket.IO connection into Qt signals. The constructor creates the socket
 * and registers a handler for each event name; a handler passes the payload to RealtimePublishing,
 * which decodes it and calls back with the typed value to emit. Connection state and error texts
 * are forwarded from the socket unchanged, and connect, disconnect and dispose are handed straight
 * to it.
 */
#include "change_events/task_web_socket_client.h"

#include "core/api/websocket_clients/realtime_publishing.h"

namespace oz {

namespace {

RealtimeSocket::Setup taskSetup()
{
    return {.nsp = QStringLiteral("/tasks"),
            .subscribeEvent = QStringLiteral("task:subscribe"),
            .connectedLine = QStringLiteral("WebSocket connected: "),
            .connectErrorLine = QStringLiteral("Task WebSocket connection error: "),
            .disconnectedLine = QStringLiteral("WebSocket disconnected: "),
            .reconnectedLine = QStringLiteral("WebSocket reconnected after ")};
}

} // namespace

// Handlers are registered here, before a caller can run connect(), so no push can arrive ahead of
// its handler.
TaskWebSocketClient::TaskWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options, QObject *parent)
    : QObject(parent)
    , m_socket(new RealtimeSocket(taskSetup(), std::move(baseUrl), std::move(token), std::move(options), this))
{
    QObject::connect(m_socket, &RealtimeSocket::connectionStatus, this, &TaskWebSocketClient::connectionStatus);
    QObject::connect(m_socket, &RealtimeSocket::errors, this, &TaskWebSocketClient::errors);
    // Shared by the three change events below, so listeners of taskChanges cannot tell which event
    // name brought a change.
    const auto publishChange = [this](TaskChangeEvent event) { emit taskChanges(event); };
    const auto publishList = [this](std::vector<Task> tasks) { emit taskList(tasks); };
    m_socket->on(QStringLiteral("task:changed"), [publishChange](const tk::Json &payload) {
        RealtimePublishing::change<TaskChangeEvent>(payload, QString(), publishChange);
    });
    m_socket->on(QStringLiteral("project:updated"), [publishChange](const tk::Json &payload) {
        RealtimePublishing::change<TaskChangeEvent>(payload, QStringLiteral("Error parsing project:updated event: "), publishChange);
    });
    m_socket->on(QStringLiteral("task:updated"), [publishChange](const tk::Json &payload) {
        RealtimePublishing::change<TaskChangeEvent>(payload, QStringLiteral("Error parsing task:updated event: "), publishChange);
    });
    m_socket->on(QStringLiteral("tasks:list"), [this, publishList](const tk::Json &payload) {
        RealtimePublishing::list<Task>(payload, "tasks", QStringLiteral("Error parsing tasks:list: "),
                                       QStringLiteral("Failed to parse task list: "), *m_socket, publishList);
    });
    // publishList takes a vector, so a single task also goes out on taskList; the signal alone
    // does not say whether it carries a full list.
    m_socket->on(QStringLiteral("task:data"), [publishList](const tk::Json &payload) {
        RealtimePublishing::single<Task>(payload, "task", QStringLiteral("Error parsing task:data: "), publishList);
    });
}

QCoro::Task<> TaskWebSocketClient::connect()
{
    return m_socket->connect();
}

void TaskWebSocketClient::disconnect()
{
    m_socket->disconnect();
}

void TaskWebSocketClient::dispose()
{
    m_socket->dispose();
}

void TaskWebSocketClient::listTasks(const tk::Json &filters)
{
    // The filters travel as the one element of the argument array. Incoming events of this same
    // name are handled in the constructor.
    m_socket->emitEvent(QStringLiteral("tasks:list"), tk::Json::array({filters}));
}

} // namespace oz
