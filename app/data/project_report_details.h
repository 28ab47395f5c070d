#pragma once
// The project report the server computes for a period: counts of active, completed and delayed
// projects and three tables of counts by name, their keys in the order received.
#include "core/wire/record_rules.h"

namespace oz {

struct ProjectReportDetails {
    qint64 activeProjects = 0;
    qint64 completedProjects = 0;
    qint64 delayedProjects = 0;
    CountMap projectGroups;
    CountMap statusDistribution;
    CountMap issues;

    [[nodiscard]] static ProjectReportDetails fromJson(const tk::JsonNode &json);
    // The placeholder drawn under the loading overlay before an answer arrives: zero counts under
    // the usual names, and three delay reasons whose bars show the shape of the delay card.
    [[nodiscard]] static ProjectReportDetails sample();
    // Zero counts and no tables, as the project state starts.
    [[nodiscard]] static ProjectReportDetails empty() { return {}; }
    // No table holds a row: what the server answers before it has counted anything.
    [[nodiscard]] bool isEmpty() const { return projectGroups.empty() && statusDistribution.empty() && issues.empty(); }

    friend bool operator==(const ProjectReportDetails &, const ProjectReportDetails &) = default;
};

} // namespace oz
