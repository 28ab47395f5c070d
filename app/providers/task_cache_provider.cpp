#include "providers/task_cache_provider.h"

#include "providers/message_provider.h"
#include "providers/printer_provider.h"
#include "providers/task_provider.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/stream_controller.h>
#include <toolkit/async/timer.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace oz {
namespace {

std::unique_ptr<TaskCacheNotifier> buildTaskCache(tk::Ref ref, const TaskFilter &filter)
{
    // The message window is read only when a discussion is marked read, so a cache alone
    // opens no message socket.
    auto lastMessageOf = [ref](int taskId) { return ref.read(messageNotifierProvider).lastMessageForTask(taskId); };
    // A task no lane holds may still be on screen through the un-paged holder.
    auto heldElsewhere = [ref](int taskId, const TaskCacheNotifier::TaskChange &change) {
        ref.notifier(taskNotifierProvider).changeHeldTask(taskId, change);
    };
    return std::make_unique<TaskCacheNotifier>(filter, ref.read(taskRepoProvider), ref.read(taskEventFeedProvider),
                                               std::move(lastMessageOf), std::move(heldElsewhere));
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
        throw std::runtime_error(TaskNotifier::kPrinterRequired);
    TaskCacheNotifier &cache = ref.notifier(taskCacheProvider(TaskFilter{}));
    auto lookup = tk::guarded(&cache, cache.getTaskById(taskId));
    const TaskRow task = co_await lookup;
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

} // namespace oz
