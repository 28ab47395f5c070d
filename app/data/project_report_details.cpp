/*
 * Decodes the project report and supplies its placeholder. The three totals may be missing from a
 * reply, but the three count tables may not.
 */
#include "data/project_report_details.h"

#include "enums/period.h"

namespace oz {

ProjectReportDetails ProjectReportDetails::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProjectReportDetails");
    ProjectReportDetails report{.activeProjects = r.defaulted<TruncatedInteger>("activeProjects", {}).value,
                                .completedProjects = r.defaulted<TruncatedInteger>("completedProjects", {}).value,
                                .delayedProjects = r.defaulted<TruncatedInteger>("delayedProjects", {}).value};
    // Validates the period without keeping it, as the struct has no member for it. It runs before
    // the tables are read.
    r.check<Period>("period");
    report.projectGroups = requiredCountMap(r, "projectGroups");
    report.statusDistribution = requiredCountMap(r, "statusDistribution");
    report.issues = requiredCountMap(r, "issues");
    return report;
}

ProjectReportDetails ProjectReportDetails::sample()
{
    // The totals are not named and stay zero. Because the tables hold rows, even rows of zero,
    // isEmpty() is false for this placeholder, while it is true for empty().
    return {.projectGroups = {{QStringLiteral("activeProjects"), 0},
                              {QStringLiteral("completedProjects"), 0},
                              {QStringLiteral("delayedProjects"), 0}},
            .statusDistribution = {{QStringLiteral("planned"), 0},
                                   {QStringLiteral("printing"), 0},
                                   {QStringLiteral("finishing"), 0},
                                   {QStringLiteral("installing"), 0}},
            .issues = {{QStringLiteral("Bugs"), 4}, {QStringLiteral("Feature Requests"), 3}, {QStringLiteral("Documentation"), 1}}};
}

} // namespace oz
