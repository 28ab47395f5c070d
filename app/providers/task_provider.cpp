/*
 * Chains the realtime task client to the event feed, and the feed with the repository to the
 * un-paged task holder. The look-ups by id and the stream of changes hang off that chain. Each
 * link is watched, so replacing one rebuilds those after it.
 */
#include "providers/task_provider.h"

#include "providers/realtime_client_providers.h"

#include <toolkit/async/signal_stream.h>


namespace oz {
namespace {

std::shared_ptr<TaskEventFeed> buildTaskEventFeed(tk::Ref ref)
{
    return std::make_shared<TaskEventFeed>(ref.watch(taskWebSocketClientProvider));
}

TaskRow heldTaskById(tk::Ref ref, int taskId)
{
    // Watching the state makes the row follow the list; a task that leaves the list turns it null.
    return ref.watch(taskNotifierProvider).taskById(taskId);
}

QCoro::Task<TaskRow> fetchTaskById(tk::Ref ref, int taskId)
{
    // This calls the notifier without watching its state, so the result is a single answer that
    // later list changes don't refresh.
    auto lookup = ref.notifier(taskNotifierProvider).getTaskById(taskId);
    co_return co_await lookup;
}

} // namespace

const tk::Provider<std::shared_ptr<const TaskRepo>> taskRepoProvider{[](tk::Ref) { return std::make_shared<const TaskRepo>(); },
                                                                     {.name = "taskRepoProvider"}};

const tk::Provider<std::shared_ptr<TaskEventFeed>> taskEventFeedProvider{&buildTaskEventFeed, {.name = "taskEventFeedProvider"}};

// A rebuild makes a new notifier, so the tasks held by the old one go with it.
const tk::NotifierProvider<TaskNotifier> taskNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<TaskNotifier>(ref.watch(taskRepoProvider), ref.watch(taskEventFeedProvider)); },
    {.name = "taskNotifierProvider"}};

// Through the feed, like every holder: the one seam to the realtime client.
const tk::StreamProvider<TaskChangeEvent> taskChangesStreamProvider{
    [](tk::Ref ref) { return tk::streamOf<TaskChangeEvent>(ref.watch(taskEventFeedProvider).get(), &TaskEventFeed::taskChanges); },
    {.name = "taskChangesStreamProvider"}};

const tk::Family<int, tk::Provider<TaskRow>> taskByIdProviderSimple{&heldTaskById, {.name = "taskByIdProviderSimple"}};

const tk::Family<int, tk::FutureProvider<TaskRow>> taskByIdProvider{&fetchTaskById, {.name = "taskByIdProvider"}};

} // namespace oz
