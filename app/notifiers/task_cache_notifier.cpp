#include "notifiers/task_cache_notifier.h"

#include "notifiers/task_cache_change.h"
#include "notifiers/task_event_feed.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QtConcurrent/QtConcurrentRun>
#include <QTimer>

namespace oz {
namespace {

QCoro::Task<TaskLane::Ptr> awaitLane(QFuture<TaskLane::Ptr> future)
{
    co_return co_await future;
}

QString textOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

// The stages whose per-project counts differ between the two, a missing stage counting as
// none.
std::vector<TaskStatus> stagesWithChangedCounts(const TaskCounts &before, const TaskCounts &after)
{
    static const std::map<QString, int> kNone;
    const auto countsOf = [](const TaskCounts &counts, TaskStatus stage) -> const std::map<QString, int> & {
        const auto found = counts.find(stage);
        return found == counts.end() ? kNone : found->second;
    };
    std::vector<TaskStatus> changed;
    for (TaskStatus stage : enumValues<TaskStatus>()) {
        if (countsOf(before, stage) != countsOf(after, stage))
            changed.push_back(stage);
    }
    return changed;
}

} // namespace

TaskCacheNotifier::TaskCacheNotifier(TaskFilter filter, std::shared_ptr<const TaskRepo> repo,
                                     std::shared_ptr<TaskEventFeed> feed)
    : StateNotifier(FilteredTaskCacheState::initial()), m_filter(std::move(filter)), m_repo(std::move(repo)),
      m_feed(std::move(feed))
{
    connect(m_feed.get(), &TaskEventFeed::connectionStatus, this, &TaskCacheNotifier::onConnectionStatus, Qt::QueuedConnection);
    connect(m_feed.get(), &TaskEventFeed::taskChanges, this, &TaskCacheNotifier::onTaskChange, Qt::QueuedConnection);
    connect(m_feed.get(), &TaskEventFeed::errors, this, &TaskCacheNotifier::onError, Qt::QueuedConnection);
    QTimer::singleShot(0, this, [this] { tk::launch(this, fetchMetadataCounts()); });
}

QCoro::Task<> TaskCacheNotifier::loadPage(int index, TaskStatus status)
{
    Q_UNUSED(index) // every reply is the lane from its start, whatever page holds `index`
    if (const TaskLane *lane = state().cachedTasks.find(status); lane && lane->isLoaded())
        co_return;
    auto fetch = tk::guarded(this, m_repo->fetchV2(m_filter.projectId, status));
    std::vector<TaskRow> rows = co_await fetch;
    // Indexing thousands of rows is work for a worker too; the GUI thread only swaps the lane in.
    QFuture<TaskLane::Ptr> indexing =
        QtConcurrent::run([rows = std::move(rows)]() mutable { return TaskLane::loaded(std::move(rows)); });
    auto indexed = tk::guarded(this, awaitLane(std::move(indexing)));
    TaskLane::Ptr lane = co_await indexed;
    TaskLanes lanes = state().cachedTasks;
    lanes.set(status, std::move(lane));
    setState(state().copyWith({.cachedTasks = std::move(lanes)}));
}

QCoro::Task<> TaskCacheNotifier::fetchMetadataCounts()
{
    setState(state().copyWith({.isLoadingCounts = true}));
    try {
        auto fetch = tk::guarded(this, m_repo->getCounts());
        TaskCounts counts = co_await fetch;
        setState(state().copyWith(
            {.isLoadingCounts = false, .totalCounts = std::make_shared<const TaskCounts>(std::move(counts))}));
    } catch (const std::exception &error) {
        setState(state().copyWith({.error = QStringLiteral("Failed to load tasks: ") + textOf(error), .isLoadingCounts = false}));
    }
}

QCoro::Task<> TaskCacheNotifier::realignCounts()
{
    try {
        auto fetch = tk::guarded(this, m_repo->getCounts());
        TaskCounts counts = co_await fetch;
        TaskLanes lanes = state().cachedTasks;
        for (TaskStatus stage : stagesWithChangedCounts(*state().totalCounts, counts))
            lanes.evict(stage);
        setState(state().copyWith(
            {.cachedTasks = std::move(lanes), .totalCounts = std::make_shared<const TaskCounts>(std::move(counts))}));
    } catch (const std::exception &error) {
        qInfo().noquote() << "[TaskCacheNotifier] Could not realign counts: " + textOf(error);
    }
}

QCoro::Task<TaskRow> TaskCacheNotifier::getTaskById(int taskId)
{
    if (TaskRow local = state().getLocalTask(taskId))
        co_return local;
    try {
        auto fetch = tk::guarded(this, m_repo->getTaskById(taskId));
        TaskRow row = co_await fetch;
        if (!row)
            co_return row;
        // The task may have come into a lane while the request was out.
        const auto location = state().cachedTasks.locate(taskId);
        if (!location)
            co_return row;
        TaskLanes lanes = state().cachedTasks;
        auto counts = std::make_shared<TaskCounts>(*state().totalCounts);
        (*counts)[row->status()];
        if (location->stage == row->status()) {
            lanes.set(location->stage, lanes.find(location->stage)->withRowAt(location->position, row));
        } else {
            for (TaskStatus stage : {location->stage, row->status()}) {
                lanes.evict(stage);
                (*counts)[stage].clear();
            }
        }
        setState(state().copyWith({.cachedTasks = std::move(lanes), .totalCounts = std::move(counts)}));
        co_return row;
    } catch (const std::exception &error) {
        qInfo().noquote() << "Error loading task by ID: " + textOf(error);
        throw;
    }
}

void TaskCacheNotifier::onTaskChange(const TaskChangeEvent &event)
{
    TaskCacheChange change = TaskCacheChange::apply(state(), event);
    if (change.next)
        setState(std::move(*change.next));
    if (change.realignCounts)
        QTimer::singleShot(0, this, [this] { tk::launch(this, realignCounts()); });
}

void TaskCacheNotifier::onConnectionStatus(ConnectionStatus status)
{
    setState(state().copyWith({.connectionStatus = status}));
}

void TaskCacheNotifier::onError(const QString &text)
{
    setState(state().copyWith({.error = text, .isLoadingCounts = false}));
}

} // namespace oz
