/*
 * Builds the pinned projects holder without arguments; no other provider's change can rebuild it.
 */
#include "providers/pinned_projects_provider.h"

#include <memory>

namespace oz {

const tk::NotifierProvider<PinnedProjectsNotifier> pinnedProjectsNotifierProvider{
    [](tk::Ref) { return std::make_unique<PinnedProjectsNotifier>(); }, {.name = "pinnedProjectsNotifierProvider"}};

} // namespace oz
