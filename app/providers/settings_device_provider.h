#pragma once
// What the settings page's device sections hold: the default views (see DefaultViewsNotifier)
// and the process's alert switches.
#include "core/services/notification_prefs.h"
#include "notifiers/default_views_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

namespace oz {

extern const tk::NotifierProvider<DefaultViewsNotifier> defaultViewsProvider;
// NotificationPrefs::instance(); tests give one of their own.
extern const tk::Provider<NotificationPrefs *> notificationPrefsProvider;

} // namespace oz
