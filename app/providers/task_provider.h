#pragma once
// The task providers of one sign-in session: the shared TaskRepo, the realtime task feed (the
// client, connected when first read and disposed with the scope), the un-paged task holder
// and the look-ups of one task by id. Stage moves and print starts go through
// TaskCacheProvider::setTaskState, which every holder's copy of the task follows.
#include "change_events/task_change_event.h"
#include "core/models/task_row.h"
#include "core/repositories/task_repo.h"
#include "enums/task_status.h"
#include "notifiers/task_event_feed.h"
#include "notifiers/task_notifier.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace oz {

extern const tk::Provider<std::shared_ptr<const TaskRepo>> taskRepoProvider;
extern const tk::Provider<std::shared_ptr<TaskEventFeed>> taskEventFeedProvider;
extern const tk::NotifierProvider<TaskNotifier> taskNotifierProvider;

// The realtime client's task changes, as the task feed hears them, the latest one as the value.
extern const tk::StreamProvider<TaskChangeEvent> taskChangesStreamProvider;

// The held task with that id, or a null row; follows the holder's list.
extern const tk::Family<int, tk::Provider<TaskRow>> taskByIdProviderSimple;

// TaskNotifier::getTaskById of the id: the held task, else the server's.
extern const tk::Family<int, tk::FutureProvider<TaskRow>> taskByIdProvider;

} // namespace oz
