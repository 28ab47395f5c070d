/*
 * Builds the view mode holder, which has no autoDispose and so outlives its listeners.
 */
#include "providers/projects_view_mode_provider.h"

#include <memory>

namespace oz {

const tk::NotifierProvider<ProjectsViewModeNotifier> projectsViewModeProvider{
    [](tk::Ref) { return std::make_unique<ProjectsViewModeNotifier>(); }, {.name = "projectsViewModeProvider"}};

} // namespace oz
