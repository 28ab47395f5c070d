#pragma once
// The session's pinned projects: the holder over the preference store's list.
#include "notifiers/pinned_projects_notifier.h"

#include <toolkit/state/notifier_provider.h>

namespace oz {

extern const tk::NotifierProvider<PinnedProjectsNotifier> pinnedProjectsNotifierProvider;

} // namespace oz
