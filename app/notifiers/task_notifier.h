#pragma once
// The un-paged task holder that dashboards, schedules and project screens read: every task it
// loaded or was told about, kept through TaskRepo and the realtime task client, whose task
// changes it applies (project events and counters are the project holder's). Owned by the
// session's container (taskNotifierProvider).
#include "change_events/task_change_event.h"
#include "core/repositories/task_repo.h"
#include "states/stage_move_rules.h"
#include "states/task_state.h"

#include <toolkit/json/json.h>
#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace oz {

class TaskEventFeed;

class TaskNotifier final : public tk::StateNotifier<TaskState>
{
public:
    TaskNotifier(std::shared_ptr<const TaskRepo> repo, std::shared_ptr<TaskEventFeed> feed);

    // Replaces the held tasks by the server's; a failure goes to the caller.
    [[nodiscard]] QCoro::Task<> loadAll();
    // The held task, else the server's (none when it has none), which then joins the list or
    // replaces a copy that arrived meanwhile. Failures are printed and go to the caller.
    [[nodiscard]] QCoro::Task<TaskRow> getTaskById(int taskId);
    // Today's production schedule: its tasks replace their held copies or join the list.
    [[nodiscard]] QCoro::Task<> fetchProductionScheduleToday();
    void updateUnreadCount(const TaskState::UnreadChange &change);
    // Makes a change the server accepted elsewhere (through a paged cache) on the held copies
    // of the task and on the selection; nothing when neither is that task.
    void changeHeldTask(int taskId, const std::function<void(Task &)> &change);

    // Refuses a cancelled task; after the server accepted, the task is printing on the printer.
    [[nodiscard]] QCoro::Task<> startPrint(QString printerId, int taskId);
    // Removes the task once the server deleted it; a failure goes to the caller.
    [[nodiscard]] QCoro::Task<> deleteTask(int taskId);
    [[nodiscard]] QCoro::Task<> update(TaskPriority priority, Task task);
    // Asks the realtime client for the tasks matching `filter`; they arrive on its list stream.
    // The last list asked for is asked for again after every reconnect.
    void loadTasks(const tk::Json &filter);
    void clearError();

    // The held designing tasks among `ids`.
    [[nodiscard]] std::vector<TaskRow> getTasks(const std::vector<int> &ids) const;
    // The held tasks whose production starts after today's local midnight and before the next.
    [[nodiscard]] std::vector<TaskRow> todaysProductionTasks() const;

    void onTaskChange(const TaskChangeEvent &event);

private:
    // The held list with every copy of the task changed by `change`.
    template<class Change>
    [[nodiscard]] std::vector<TaskRow> withTaskChanged(int taskId, Change change) const;

    std::shared_ptr<const TaskRepo> m_repo;
    std::shared_ptr<TaskEventFeed> m_feed;
    std::optional<tk::Json> m_listFilter;
};

} // namespace oz
