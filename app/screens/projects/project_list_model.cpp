/*
 * Flattens the pinned and other projects into one list of items, with headers between them, and
 * gives each item a key that identifies it. projectListItems builds the items from the sections
 * and the marks; ProjectListModel hands its base the functions for an item's key and text, and
 * looks projects up by id.
 */
#include "screens/projects/project_list_model.h"

#include "screens/projects/project_list_rules.h"

namespace oz {

QString ProjectListItem::key() const
{
    switch (kind) {
    case Kind::pinnedHeader:
        // Fixed keys let a header keep its identity when its count changes. They share one key
        // space with the project ids.
        return QStringLiteral("#pinned");
    case Kind::othersHeader:
        return QStringLiteral("#others");
    case Kind::project:
        return project->id();
    }
    return {};
}

// All three sources must agree: a project whose record counts 0 tasks is still kept if a loaded
// task names it.
bool isDeletable(const Project &project, const QSet<QString> &idsWithLoadedTasks)
{
    return !idsWithLoadedTasks.contains(project.id()) && project.tasksCount == 0 && project.tasks.empty();
}

std::vector<ProjectListItem> projectListItems(const ProjectSections &sections, const ProjectItemMarks &marks)
{
    std::vector<ProjectListItem> items;
    items.reserve(sections.pinned.size() + sections.others.size() + 2);
    auto addProjects = [&](const std::vector<ProjectRow> &projects, bool pinned) {
        // Starts again at 0 on each call, so places count within a section and leave headers out.
        int place = 0;
        for (const ProjectRow &project : projects)
            items.push_back({.project = project,
                             .place = place++,
                             .pinned = pinned,
                             .deleting = marks.deletingIds.contains(project->id()),
                             .deletable = isDeletable(*project, marks.idsWithLoadedTasks)});
    };
    // With nothing pinned there are no headers at all. Two pinned and three others give 7 items,
    // two pinned alone give 3, and three others alone give 3.
    if (!sections.pinned.empty()) {
        items.push_back({.kind = ProjectListItem::Kind::pinnedHeader, .count = int(sections.pinned.size())});
        addProjects(sections.pinned, true);
        if (!sections.others.empty())
            items.push_back({.kind = ProjectListItem::Kind::othersHeader, .count = int(sections.others.size())});
    }
    addProjects(sections.others, false);
    return items;
}

ProjectListModel::ProjectListModel(QObject *parent)
    : RowListModel(
          [](const ProjectListItem &item) { return item.key(); },
          [](const ProjectListItem &item) {
              // paintSectionLabel writes the same two header texts, so they should change
              // together.
              return item.isHeader() ? (item.kind == ProjectListItem::Kind::pinnedHeader ? QStringLiteral("Pinned") : QStringLiteral("All projects"))
                                     : item.project->name;
          },
          parent)
{
}

const ProjectListItem *ProjectListModel::projectItem(const QString &projectId) const
{
    const std::optional<int> row = rowOf(projectId);
    return row ? rowAt(*row) : nullptr;
}

} // namespace oz
