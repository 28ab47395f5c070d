#pragma once
// The paged task caches of one sign-in session, one holder per distinct TaskFilter: equal
// filters share one cache. Holders live until the session scope is rebuilt. Beside them, the
// connection status of the default filter's cache, sampled every half second for the shell.
#include "notifiers/task_cache_notifier.h"
#include "providers/task_provider.h"
#include "states/task_filter.h"

#include <toolkit/state/family.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/stream_provider.h>

namespace oz {

inline const tk::Family<TaskFilter, tk::NotifierProvider<TaskCacheNotifier>> taskCacheProvider{
    [](tk::Ref ref, const TaskFilter &filter) {
        return std::make_unique<TaskCacheNotifier>(filter, ref.read(taskRepoProvider), ref.read(taskEventFeedProvider));
    },
    {.name = "taskCacheProvider"}};

[[nodiscard]] tk::Stream<ConnectionStatus> defaultCacheConnectionStatus(tk::Ref ref);

inline const tk::StreamProvider<ConnectionStatus> taskCacheConnectionStatusProvider{
    &defaultCacheConnectionStatus, {.name = "taskCacheConnectionStatusProvider"}};

} // namespace oz
