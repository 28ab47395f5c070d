/*
 * Pins or unpins one project in a copy of the pinned list.
 */
#include "states/pinned_projects.h"

namespace oz {

PinnedProjects PinnedProjects::toggled(const QString &projectId) const
{
    PinnedProjects next = *this;
    // removeOne reports whether it found the id, so one call both unpins and decides whether to
    // append.
    if (!next.ids.removeOne(projectId))
        next.ids.append(projectId);
    return next;
}

} // namespace oz
