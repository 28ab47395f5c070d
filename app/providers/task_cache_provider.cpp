#include "providers/task_cache_provider.h"

#include "providers/message_provider.h"
#include "providers/printer_provider.h"
#include "providers/task_provider.h"
#include "states/stage_move_rules.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/stream_controller.h>
#include <toolkit/async/timer.h>
#include <toolkit/state/provider.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace oz {
namespace {

// The caches alive in the session, so that a change accepted through one of them, or through
// the un-paged holder, reaches the copies of the task that the others hold.
class LiveTaskCaches final
{
public:
    void add(TaskCacheNotifier *cache) { m_caches.push_back(cache); }
    void remove(TaskCacheNotifier *cache) { std::erase(m_caches, cache); }

    // Every live cache but the one of `except`, and the un-paged holder, make the change.
    void changeTaskEverywhere(tk::Ref ref, int taskId, const TaskCacheNotifier::TaskChange &change,
                              const TaskFilter *except = nullptr) const
    {
        // A copy: a cache's publication may build another cache, which joins the list.
        const std::vector<TaskCacheNotifier *> caches = m_caches;
        for (TaskCacheNotifier *cache : caches) {
            if (!except || cache->filter() != *except)
                cache->changeHeldTask(taskId, change);
        }
        ref.notifier(taskNotifierProvider).changeHeldTask(taskId, change);
    }

    void removeDeletedTask(int taskId) const
    {
        const std::vector<TaskCacheNotifier *> caches = m_caches;
        for (TaskCacheNotifier *cache : caches)
            cache->removeDeletedTask(taskId);
    }

private:
    std::vector<TaskCacheNotifier *> m_caches;
};

const tk::Provider<std::shared_ptr<LiveTaskCaches>> liveTaskCachesProvider{
    [](tk::Ref) { return std::make_shared<LiveTaskCaches>(); }, {.name = "liveTaskCachesProvider"}};

std::unique_ptr<TaskCacheNotifier> buildTaskCache(tk::Ref ref, const TaskFilter &filter)
{
    // The message window is read only when a discussion is marked read, so a cache alone
    // opens no message socket.
    auto lastMessageOf = [ref](int taskId) { return ref.read(messageNotifierProvider).lastMessageForTask(taskId); };
    // The registry is built before the first cache, so it is disposed after the last one.
    std::shared_ptr<LiveTaskCaches> live = ref.read(liveTaskCachesProvider);
    auto heldElsewhere = [ref, live, filter](int taskId, const TaskCacheNotifier::TaskChange &change) {
        live->changeTaskEverywhere(ref, taskId, change, &filter);
    };
    auto cache = std::make_unique<TaskCacheNotifier>(filter, ref.read(taskRepoProvider), ref.read(taskEventFeedProvider),
                                                     std::move(lastMessageOf), std::move(heldElsewhere));
    live->add(cache.get());
    ref.onDispose([live, held = cache.get()] { live->remove(held); });
    return cache;
}

tk::Stream<ConnectionStatus> defaultCacheConnectionStatus(tk::Ref ref)
{
    using namespace std::chrono_literals;
    TaskCacheNotifier *cache = &ref.notifier(taskCacheProvider(TaskFilter{}));
    auto status = std::make_shared<tk::StreamController<ConnectionStatus>>(tk::StreamKind::Broadcast);
    // Owned by the build's scope, so sampling stops when the provider is disposed; the
    // controller lives as long as the timer that feeds it.
    auto *sampler = new tk::Timer(ref.context());
    sampler->setSingleShot(false);
    QObject::connect(sampler, &tk::Timer::timeout, sampler, [status, cache] { status->add(cache->connectionStatus()); });
    sampler->start(500ms);
    return status->stream();
}

} // namespace

const tk::Family<TaskFilter, tk::NotifierProvider<TaskCacheNotifier>> taskCacheProvider{&buildTaskCache,
                                                                                       {.name = "taskCacheProvider"}};

const tk::StreamProvider<ConnectionStatus> taskCacheConnectionStatusProvider{&defaultCacheConnectionStatus,
                                                                             {.name = "taskCacheConnectionStatusProvider"}};

QCoro::Task<> TaskCacheProvider::setTaskState(tk::Ref ref, int taskId, TaskStatus status, std::optional<QString> printerId,
                                              bool isStageForward)
{
    if (!printerId && status == TaskStatus::printing)
        throw std::runtime_error(kPrinterRequired);
    TaskCacheNotifier &cache = ref.notifier(taskCacheProvider(TaskFilter{}));
    // The lane's copy, else the un-paged holder's (the screens over that holder hold their task
    // there); the server is asked only for a task neither holds.
    TaskRow task = cache.state().getLocalTask(taskId);
    if (!task)
        task = ref.read(taskNotifierProvider).taskById(taskId);
    if (!task) {
        auto lookup = tk::guarded(&cache, cache.getTaskById(taskId));
        task = co_await lookup;
    }
    if (!task)
        throw std::runtime_error(kTaskGone);
    if (!printerId) {
        auto move = tk::guarded(&cache, cache.progressStage(status, task, isStageForward));
        co_await move;
        ref.notifier(printerNotifierProvider).unassignTask(taskId);
    } else {
        auto start = tk::guarded(&cache, cache.startPrint(*printerId, task));
        co_await start;
        ref.notifier(printerNotifierProvider).takeStartedJob(*printerId, taskId);
    }
}

TaskRow TaskCacheProvider::showMovedStage(tk::Ref ref, int taskId, TaskStatus status)
{
    ref.read(liveTaskCachesProvider)->changeTaskEverywhere(ref, taskId, [status](Task &moved) {
        if (moved.status() != status)
            moved.setStatus(status);
    });
    return ref.read(taskCacheProvider(TaskFilter{})).shownTask(taskId);
}

QCoro::Task<> TaskCacheProvider::deleteTask(tk::Ref ref, int taskId)
{
    TaskNotifier &tasks = ref.notifier(taskNotifierProvider);
    auto deleting = tk::guarded(&tasks, tasks.deleteTask(taskId));
    co_await deleting;
    ref.read(liveTaskCachesProvider)->removeDeletedTask(taskId);
}

QCoro::Task<TaskRow> TaskCacheProvider::setPriority(tk::Ref ref, TaskRow task, TaskPriority priority)
{
    TaskNotifier &tasks = ref.notifier(taskNotifierProvider);
    auto sending = tk::guarded(&tasks, tasks.update(priority, *task));
    co_await sending;
    const auto change = [priority](Task &changed) { changed.priority = priority; };
    ref.read(liveTaskCachesProvider)->changeTaskEverywhere(ref, task->id(), change);
    Task saved = *task;
    change(saved);
    co_return makeTaskRow(std::move(saved));
}

QCoro::Task<TaskCacheNotifier::BillingChange> TaskCacheProvider::setBillingStatus(tk::Ref ref, TaskRow task, BillingStatus status,
                                                                                  bool stopPrinting)
{
    TaskCacheNotifier &cache = ref.notifier(taskCacheProvider(TaskFilter{}));
    auto sending = tk::guarded(&cache, cache.setBillingStatus(status, stopPrinting, task));
    TaskCacheNotifier::BillingChange change = co_await sending;
    if (change.stoppedPrinting)
        ref.notifier(printerNotifierProvider).unassignTask(task->id());
    co_return change;
}

} // namespace oz
