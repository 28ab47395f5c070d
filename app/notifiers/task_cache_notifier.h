#pragma once
// The holder of one paged task cache, one per TaskFilter (taskCacheProvider): loads a stage's
// lane when a view asks for one of its positions, loads and realigns the counts, looks tasks
// up, and applies the realtime client's task changes, status and errors to its lanes and
// counts. Owned by the session's container.
#include "change_events/task_change_event.h"
#include "core/repositories/task_repo.h"
#include "states/filtered_task_cache_state.h"
#include "states/task_filter.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <memory>

namespace oz {

class TaskEventFeed;

class TaskCacheNotifier final : public tk::StateNotifier<FilteredTaskCacheState>
{
public:
    static constexpr int kPageSize = 50;

    // Subscribes to the feed and queues the first counts load.
    TaskCacheNotifier(TaskFilter filter, std::shared_ptr<const TaskRepo> repo, std::shared_ptr<TaskEventFeed> feed);

    // The first position of the page that holds `index`; views ask for lanes page by page.
    [[nodiscard]] static constexpr int firstPositionOfPage(int index) { return index / kPageSize * kPageSize; }

    // Makes sure the stage's lane holding `index` is loaded. A reply is the lane from its start
    // (the request names no page); a loaded lane is not fetched again, since a position beyond
    // its length is past the lane's end, until it is evicted. A failure goes to the caller and
    // leaves the cache as it was.
    [[nodiscard]] QCoro::Task<> loadPage(int index, TaskStatus status);
    // Reloads the counts; a failure becomes the state's error.
    [[nodiscard]] QCoro::Task<> fetchMetadataCounts();
    // Reloads the counts and evicts every lane whose counts changed; a failure is only printed.
    [[nodiscard]] QCoro::Task<> realignCounts();
    // The cached task, else the server's (none when it has no such task). A fetched task joins
    // no lane; it replaces a cached copy, and a copy found in another stage's lane evicts both
    // lanes and clears their counts. Failures are printed and go to the caller.
    [[nodiscard]] QCoro::Task<TaskRow> getTaskById(int taskId);

    [[nodiscard]] const TaskFilter &filter() const { return m_filter; }
    [[nodiscard]] ConnectionStatus connectionStatus() const { return state().connectionStatus; }

    // Applies one realtime task event (TaskCacheChange); a realign it asks for runs after the
    // change is published.
    void onTaskChange(const TaskChangeEvent &event);

private:
    void onConnectionStatus(ConnectionStatus status);
    void onError(const QString &text);

    TaskFilter m_filter;
    std::shared_ptr<const TaskRepo> m_repo;
    std::shared_ptr<TaskEventFeed> m_feed;
};

} // namespace oz
