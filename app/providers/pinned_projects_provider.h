#pragma once
// The session's pinned projects: the holder over the preference store's list.
#include "notifiers/pinned_projects_notifier.h"

#include <toolkit/state/notifier_provider.h>

#include <memory>

namespace oz {

inline const tk::NotifierProvider<PinnedProjectsNotifier> pinnedProjectsNotifierProvider{
    [](tk::Ref) { return std::make_unique<PinnedProjectsNotifier>(); }, {.name = "pinnedProjectsNotifierProvider"}};

} // namespace oz
