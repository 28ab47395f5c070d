#pragma once
// The state of the project holder: the organization's projects in the server's order, the ids
// whose deletion this user asked for and the server has not yet announced, the projects created
// in this sign-in whose production has not started, and the recently used project ids, the
// latest first. Rows are shared and immutable, so equality (row identity) sees every change.
#include "core/models/project_row.h"

#include <QString>

#include <vector>

namespace oz {

struct ProjectState final {
    std::vector<ProjectRow> projects;
    std::vector<QString> deletingIds;
    std::vector<ProjectRow> upcomingProjects;
    std::vector<QString> recentProjectIds;

    [[nodiscard]] ProjectRow projectById(const QString &projectId) const;
    [[nodiscard]] bool isBeingDeleted(const QString &projectId) const;

    friend bool operator==(const ProjectState &, const ProjectState &) = default;
};

} // namespace oz
