#pragma once
// What the task list views read beside the task caches: their stored choices (a holder made
// with the first view and disposed after the last, so each new view reads the store again) and
// whether the notices of task updates are switched on, asked at each realtime event (on until
// the switches have been read); and the task board's choice of stages, a holder likewise made
// with the first board and disposed after the last.
#include "notifiers/board_prefs_notifier.h"
#include "notifiers/task_list_prefs_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <functional>

namespace oz {

extern const tk::NotifierProvider<TaskListPrefsNotifier> taskListPrefsProvider;
extern const tk::Provider<std::function<bool()>> taskUpdateNoticesOnProvider;
extern const tk::NotifierProvider<BoardPrefsNotifier> boardPrefsProvider;

} // namespace oz
