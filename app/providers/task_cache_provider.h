#pragma once
// The paged task caches of one sign-in session, one holder per distinct TaskFilter: equal
// filters share one cache. Holders live until the session scope is rebuilt; a change the
// server accepted through one of them reaches the copies of the task in every other live cache
// and in the un-paged holder. Beside them, the connection status of the default filter's
// cache, sampled every half second for the shell, and the screens' entry points for stage
// moves, print starts, priorities and billing.
#include "change_events/connection_status.h"
#include "enums/billing_status.h"
#include "enums/task_priority.h"
#include "enums/task_status.h"
#include "notifiers/task_cache_notifier.h"
#include "states/task_filter.h"

#include <toolkit/state/family.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/stream_provider.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace oz {

extern const tk::Family<TaskFilter, tk::NotifierProvider<TaskCacheNotifier>> taskCacheProvider;

// The screens' entry points for a task's changes, on the default filter's cache.
struct TaskCacheProvider final {
    static inline const char *kTaskGone = "This task no longer exists";

    // The one stage move and print start of every screen: moves the task to `status` and takes
    // it off its printer (TaskCacheNotifier::progressStage), or, with a printer, starts its print
    // there; every live cache and the un-paged holder show the accepted change, and the printer
    // holder follows only once the server accepted. The task is the default cache's lane
    // copy, else the un-paged holder's, else the server's; a task the server no longer has
    // fails with kTaskGone before anything that changes data is sent.
    [[nodiscard]] static QCoro::Task<> setTaskState(tk::Ref ref, int taskId, TaskStatus status,
                                                    std::optional<QString> printerId = {}, bool isStageForward = true);
    // A stage move the server accepted, shown on every held copy of the task where it sits (the
    // realtime event that follows moves it between lanes): the copies are replaced, never
    // changed. Yields the default filter's shown copy, or a null row when it has none.
    static TaskRow showMovedStage(tk::Ref ref, int taskId, TaskStatus status);
    // Deletes the task through the un-paged holder; once the server deleted it, no live cache
    // keeps it or counts it. A failure goes to the caller.
    [[nodiscard]] static QCoro::Task<> deleteTask(tk::Ref ref, int taskId);
    // Saves the priority through the un-paged holder; once the server accepted, every live
    // cache and the un-paged holder show it. Yields the task with the priority.
    [[nodiscard]] static QCoro::Task<TaskRow> setPriority(tk::Ref ref, TaskRow task, TaskPriority priority);
    // Saves the billing status through the default filter's cache; when the server stopped the
    // print job, no printer holds the task any more.
    [[nodiscard]] static QCoro::Task<TaskCacheNotifier::BillingChange> setBillingStatus(tk::Ref ref, TaskRow task,
                                                                                       BillingStatus status, bool stopPrinting);
};

extern const tk::StreamProvider<ConnectionStatus> taskCacheConnectionStatusProvider;

} // namespace oz
