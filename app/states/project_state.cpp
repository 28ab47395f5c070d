/*
 * Answers questions about the project holder's state, scanning its lists and looking reports up by
 * period; what is not held yields an empty value, not a failure.
 */
#include "states/project_state.h"

#include <algorithm>

namespace oz {

ProjectRow ProjectState::projectById(const QString &projectId) const
{
    const auto found = std::ranges::find_if(projects, [&projectId](const ProjectRow &row) { return row->id() == projectId; });
    // An empty row stands for no match, so callers must test it before reading through it.
    return found == projects.end() ? ProjectRow() : *found;
}

bool ProjectState::isBeingDeleted(const QString &projectId) const
{
    return std::ranges::find(deletingIds, projectId) != deletingIds.end();
}

ProjectReportDetails ProjectState::report(Period period) const
{
    const auto found = reports.find(period);
    return found == reports.end() ? ProjectReportDetails::empty() : found->second;
}

LoadPhase ProjectState::reportPhase(Period period) const
{
    const auto found = reportPhases.find(period);
    return found == reportPhases.end() ? LoadPhase{} : found->second;
}

} // namespace oz
