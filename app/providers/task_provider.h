#pragma once
// The task providers of one sign-in session: the shared TaskRepo, the realtime task feed (the
// client, connected when first read and disposed with the scope), the un-paged task holder
// the look-ups of one task by id, and the stage and print entry point over the un-paged holder.
#include "core/models/task_row.h"
#include "core/repositories/task_repo.h"
#include "notifiers/task_event_feed.h"
#include "notifiers/task_notifier.h"
#include "providers/printer_provider.h"
#include "providers/realtime_client_providers.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <memory>

namespace oz {

[[nodiscard]] std::shared_ptr<TaskEventFeed> buildTaskEventFeed(tk::Ref ref);
[[nodiscard]] TaskRow heldTaskById(tk::Ref ref, int taskId);
[[nodiscard]] QCoro::Task<TaskRow> fetchTaskById(tk::Ref ref, int taskId);

inline const tk::Provider<std::shared_ptr<const TaskRepo>> taskRepoProvider{
    [](tk::Ref) { return std::make_shared<const TaskRepo>(); }, {.name = "taskRepoProvider"}};

inline const tk::Provider<std::shared_ptr<TaskEventFeed>> taskEventFeedProvider{&buildTaskEventFeed,
                                                                                 {.name = "taskEventFeedProvider"}};

inline const tk::NotifierProvider<TaskNotifier> taskNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<TaskNotifier>(ref.watch(taskRepoProvider), ref.watch(taskEventFeedProvider)); },
    {.name = "taskNotifierProvider"}};

// The realtime client's task changes, the latest one as the value.
inline const tk::StreamProvider<TaskChangeEvent> taskChangesStreamProvider{
    [](tk::Ref ref) { return ref.watch(taskWebSocketClientProvider)->taskChangeStream(); },
    {.name = "taskChangesStreamProvider"}};

// The held task with that id, or a null row; follows the holder's list.
inline const tk::Family<int, tk::Provider<TaskRow>> taskByIdProviderSimple{&heldTaskById, {.name = "taskByIdProviderSimple"}};

// TaskNotifier::getTaskById of the id: the held task, else the server's.
inline const tk::Family<int, tk::FutureProvider<TaskRow>> taskByIdProvider{&fetchTaskById, {.name = "taskByIdProvider"}};

// The stage moves and print starts of the screens over the un-paged task holder.
struct TaskProvider final {
    // Moves the task to `status` and takes it off its printer, or, with a printer, starts its
    // print there; the printer holder follows only once the server accepted.
    [[nodiscard]] static QCoro::Task<> setTaskState(tk::Ref ref, int taskId, TaskStatus status,
                                                    std::optional<QString> printerId = {});
};

} // namespace oz
