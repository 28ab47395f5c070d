/*
 * Provides the default views holder, dropped with its last listener, and access to the
 * process-wide alert switches.
 */
#include "providers/settings_device_provider.h"

#include <memory>

namespace oz {

const tk::NotifierProvider<DefaultViewsNotifier> defaultViewsProvider{[](tk::Ref) { return std::make_unique<DefaultViewsNotifier>(); },
                                                                      {.name = "defaultViewsProvider", .autoDispose = true}};

// A plain pointer, because the provider doesn't own the instance.
const tk::Provider<NotificationPrefs *> notificationPrefsProvider{[](tk::Ref) { return &NotificationPrefs::instance(); },
                                                                   {.name = "notificationPrefsProvider"}};

} // namespace oz
