#pragma once
// What the task holders hear of the realtime task client: its connection status, task
// changes, task lists and errors, and its list request. The one seam between the holders and
// the client, so that the client's transport can change without touching them. Listeners
// connect queued, as to the client itself. A feed without a client carries only what is
// emitted on it.
#include "change_events/connection_status.h"
#include "change_events/task_change_event.h"
#include "core/models/task.h"

#include <toolkit/json/json.h>

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace oz {

class TaskWebSocketClient;

class TaskEventFeed final : public QObject
{
    Q_OBJECT
public:
    TaskEventFeed();
    explicit TaskEventFeed(std::shared_ptr<TaskWebSocketClient> client);
    ~TaskEventFeed() override;

    // Asks the client for the task list, which arrives on taskList; throws
    // WebSocketStateError when there is no connected client.
    void listTasks(const tk::Json &filters);

signals:
    void connectionStatus(oz::ConnectionStatus status);
    void taskChanges(const oz::TaskChangeEvent &event);
    void taskList(const std::vector<oz::Task> &tasks);
    void errors(const QString &text);
    // The client's socket is back after it was lost (RealtimeClient::reconnected).
    void reconnected();

private:
    std::shared_ptr<TaskWebSocketClient> m_client;
};

} // namespace oz
