/*
 * Passes the client's signals on under the same names, so listeners depend on this object alone
 * and requests go back through listTasks.
 */
#include "notifiers/task_event_feed.h"

#include "core/api/websocket_clients/task_web_socket_client.h"
#include "core/api/websocket_clients/web_socket_state_error.h"

namespace oz {

// Leaves m_client null, so nothing is connected and listTasks throws.
TaskEventFeed::TaskEventFeed() = default;

TaskEventFeed::TaskEventFeed(std::shared_ptr<TaskWebSocketClient> client) : m_client(std::move(client))
{
    // Signal-to-signal connections; Qt drops them with either object, so the shared client may
    // outlive the feed.
    TaskWebSocketClient *source = m_client.get();
    connect(source, &TaskWebSocketClient::connectionStatus, this, &TaskEventFeed::connectionStatus);
    connect(source, &TaskWebSocketClient::taskChanges, this, &TaskEventFeed::taskChanges);
    connect(source, &TaskWebSocketClient::taskList, this, &TaskEventFeed::taskList);
    connect(source, &TaskWebSocketClient::errors, this, &TaskEventFeed::errors);
    connect(source, &TaskWebSocketClient::reconnected, this, &TaskEventFeed::reconnected);
}

TaskEventFeed::~TaskEventFeed() = default;

void TaskEventFeed::listTasks(const tk::Json &filters)
{
    // Covers only a feed built without a client.
    if (!m_client)
        throw WebSocketStateError();
    m_client->listTasks(filters);
}

} // namespace oz
