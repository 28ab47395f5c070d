#pragma once
// The state of the project holder: the organization's projects in the server's order, the ids
// whose deletion this user asked for and the server has not yet announced, the projects created
// in this sign-in whose production has not started, the recently used project ids, the latest
// first, the project report of each period with the phase of its load, and whether a project
// creation is being sent. Rows are shared and
// immutable, so equality (row identity) sees every change.
#include "core/models/project_row.h"
#include "data/project_report_details.h"
#include "enums/period.h"
#include "states/load_phase.h"

#include <QString>

#include <map>
#include <vector>

namespace oz {

struct ProjectState final {
    std::vector<ProjectRow> projects;
    std::vector<QString> deletingIds;
    std::vector<ProjectRow> upcomingProjects;
    std::vector<QString> recentProjectIds;
    // The project list's load.
    LoadPhase phase;
    // Each period's report as last loaded, and where its load stands.
    std::map<Period, ProjectReportDetails> reports;
    std::map<Period, LoadPhase> reportPhases;
    // A project this user asked to create is on its way to the server.
    bool creating = false;

    [[nodiscard]] ProjectRow projectById(const QString &projectId) const;
    [[nodiscard]] bool isBeingDeleted(const QString &projectId) const;
    // The period's report, empty until one is loaded.
    [[nodiscard]] ProjectReportDetails report(Period period) const;
    // Idle until the period's report is first asked for.
    [[nodiscard]] LoadPhase reportPhase(Period period) const;

    friend bool operator==(const ProjectState &, const ProjectState &) = default;
};

} // namespace oz
