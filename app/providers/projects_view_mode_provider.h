#pragma once
// The projects workspace's table-or-grid choice (see ProjectsViewModeNotifier).
#include "notifiers/projects_view_mode_notifier.h"

#include <toolkit/state/notifier_provider.h>

namespace oz {

extern const tk::NotifierProvider<ProjectsViewModeNotifier> projectsViewModeProvider;

} // namespace oz
