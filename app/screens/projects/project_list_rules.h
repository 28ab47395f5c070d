#pragma once
// What the projects workspace shows of the projects it is handed: the completion tabs, the
// search over project and client names, the priority choice, and the split into the pinned
// projects and the others, each sorted by priority. Pure rules over values, tested alone.
#include "core/models/project_row.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace oz {

// The completion tabs, in the order they are shown: "Active", "All", "Completed".
enum class ProjectFilter { incomplete, all, completed };
inline constexpr std::array<ProjectFilter, 3> kProjectFilters{ProjectFilter::incomplete, ProjectFilter::all,
                                                              ProjectFilter::completed};
[[nodiscard]] QString projectFilterLabel(ProjectFilter filter);

// The priority picker: none ("Any priority"), then "High", "Normal" and "Low".
enum class PriorityChoice { any, high, normal, low };
inline constexpr std::array<PriorityChoice, 4> kPriorityChoices{PriorityChoice::any, PriorityChoice::high,
                                                                PriorityChoice::normal, PriorityChoice::low};
[[nodiscard]] QString priorityChoiceLabel(PriorityChoice choice);

struct ProjectQuery {
    ProjectFilter tab = ProjectFilter::incomplete;
    QString search; // exactly as typed: never trimmed
    PriorityChoice priority = PriorityChoice::any;

    // A search text or a priority is set.
    [[nodiscard]] bool filtersActive() const { return !search.isEmpty() || priority != PriorityChoice::any; }
    friend bool operator==(const ProjectQuery &, const ProjectQuery &) = default;
};

// All of its tasks done, and it has some: a project without tasks is never complete.
[[nodiscard]] bool isComplete(const Project &project);
[[nodiscard]] bool matchesSearchAndPriority(const Project &project, const QString &search, PriorityChoice priority);
[[nodiscard]] bool matchesTab(const Project &project, ProjectFilter tab);

struct ProjectSections {
    // The projects each tab would show under the search and priority, by tab.
    std::array<int, 3> tabCounts{};
    // The selected tab's projects, highest priority first (equal priorities keep the host's
    // order), split by whether they are pinned.
    std::vector<ProjectRow> pinned;
    std::vector<ProjectRow> others;

    [[nodiscard]] int count(ProjectFilter tab) const { return tabCounts[std::size_t(tab)]; }
    [[nodiscard]] bool empty() const { return pinned.empty() && others.empty(); }
};

// Pinned ids that name no shown project are ignored.
[[nodiscard]] ProjectSections projectSections(const std::vector<ProjectRow> &projects, const ProjectQuery &query,
                                              const QStringList &pinnedIds);

} // namespace oz
