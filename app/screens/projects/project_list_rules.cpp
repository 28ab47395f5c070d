/*
 * Decides which projects are listed, in what order and in which section. projectSections runs the
 * whole path: search and priority first, then the counts for every tab, then the chosen tab, the
 * sort and the split by pin. The smaller predicates hold the single rules and keep no state.
 */
#include "screens/projects/project_list_rules.h"

#include <QSet>

#include <algorithm>

namespace oz {

QString projectFilterLabel(ProjectFilter filter)
{
    switch (filter) {
    case ProjectFilter::incomplete:
        return QStringLiteral("Active");
    case ProjectFilter::all:
        return QStringLiteral("All");
    case ProjectFilter::completed:
        return QStringLiteral("Completed");
    }
    return {};
}

QString priorityChoiceLabel(PriorityChoice choice)
{
    switch (choice) {
    case PriorityChoice::any:
        return QStringLiteral("Any priority");
    case PriorityChoice::high:
        return QStringLiteral("High");
    case PriorityChoice::normal:
        return QStringLiteral("Normal");
    case PriorityChoice::low:
        return QStringLiteral("Low");
    }
    return {};
}

bool isComplete(const Project &project)
{
    return project.tasksCount > 0 && project.tasksCount == project.tasksCompletedCount;
}

bool matchesSearchAndPriority(const Project &project, const QString &search, PriorityChoice priority)
{
    // An empty search lets everything through; otherwise a match in either the name or the client
    // names is enough.
    if (!search.isEmpty() && !project.name.contains(search, Qt::CaseInsensitive)
        && !project.clientNames().contains(search, Qt::CaseInsensitive))
        return false;
    switch (priority) {
    case PriorityChoice::any:
        return true;
    case PriorityChoice::high:
        // Priorities above 2 count as high too.
        return project.priority >= 2;
    case PriorityChoice::normal:
        return project.priority == 1;
    case PriorityChoice::low:
        return project.priority == 0;
    }
    return true;
}

// Active and completed are exact opposites, so their two counts add up to the count of all.
bool matchesTab(const Project &project, ProjectFilter tab)
{
    switch (tab) {
    case ProjectFilter::incomplete:
        return !isComplete(project);
    case ProjectFilter::all:
        return true;
    case ProjectFilter::completed:
        return isComplete(project);
    }
    return true;
}

// Take A (priority 0, active), B (2, active) and C (1, complete), with the active tab and A
// pinned. The counts become 2, 3 and 1, the sorted list is B, A, and the result is pinned A and
// others B.
ProjectSections projectSections(const std::vector<ProjectRow> &projects, const ProjectQuery &query, const QStringList &pinnedIds)
{
    ProjectSections sections;
    std::vector<ProjectRow> shown;
    for (const ProjectRow &project : projects) {
        if (!matchesSearchAndPriority(*project, query.search, query.priority))
            continue;
        // Counted before the tab filter, so choosing another tab leaves the counts as they are.
        // The enumerators' values 0 to 2 index tabCounts, which must grow with any new tab.
        for (ProjectFilter tab : kProjectFilters)
            sections.tabCounts[std::size_t(tab)] += matchesTab(*project, tab) ? 1 : 0;
        if (matchesTab(*project, query.tab))
            shown.push_back(project);
    }
    // Sorted before the split, so both sections inherit the order. A plain sort could shuffle
    // projects of equal priority.
    std::stable_sort(shown.begin(), shown.end(), [](const ProjectRow &a, const ProjectRow &b) { return a->priority > b->priority; });
    const QSet<QString> pinned(pinnedIds.begin(), pinnedIds.end());
    for (ProjectRow &project : shown)
        (pinned.contains(project->id()) ? sections.pinned : sections.others).push_back(std::move(project));
    return sections;
}

} // namespace oz
