/*
 * Builds the two holders of stored view choices, each dropped with its last listener, and provides
 * the check for task update notices.
 */
#include "providers/task_list_provider.h"

#include "core/services/notification_prefs.h"

#include <memory>

namespace oz {

const tk::NotifierProvider<TaskListPrefsNotifier> taskListPrefsProvider{
    [](tk::Ref) { return std::make_unique<TaskListPrefsNotifier>(); }, {.name = "taskListPrefsProvider", .autoDispose = true}};

// The value is a function rather than a bool, so each call asks the switches again; a bool would
// keep the first answer.
const tk::Provider<std::function<bool()>> taskUpdateNoticesOnProvider{
    [](tk::Ref) -> std::function<bool()> { return [] { return NotificationPrefs::instance().isEnabled(NotificationTopic::taskUpdates); }; },
    {.name = "taskUpdateNoticesOnProvider"}};

const tk::NotifierProvider<BoardPrefsNotifier> boardPrefsProvider{[](tk::Ref) { return std::make_unique<BoardPrefsNotifier>(); },
                                                                   {.name = "boardPrefsProvider", .autoDispose = true}};

} // namespace oz
