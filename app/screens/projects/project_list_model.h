#pragma once
// The shown projects as the items the table and the grid both lay out: the "Pinned" header and
// the pinned projects, the "All projects" header (only when both sections have projects), and
// the other projects. A project item carries what its row or card shows besides the record:
// pinned, being deleted, deletable. Matched by identity, so a project keeps its row (hover,
// scroll place) when the lists are filtered or sorted again.
#include "components/row_list_model.h"
#include "core/models/project_row.h"

#include <QSet>
#include <QString>

#include <vector>

namespace oz {

struct ProjectSections;

struct ProjectListItem {
    enum class Kind { pinnedHeader, othersHeader, project };

    Kind kind = Kind::project;
    int count = 0;      // a header's number of projects
    ProjectRow project; // a project item's
    int place = 0;      // a project's place in its section, from 0: the grid's column
    bool pinned = false;
    bool deleting = false;
    bool deletable = false;

    [[nodiscard]] bool isHeader() const { return kind != Kind::project; }
    [[nodiscard]] QString key() const;
    friend bool operator==(const ProjectListItem &, const ProjectListItem &) = default;
};

// What the items need beyond the sections: the ids being deleted, and the ids of the projects
// some loaded task names (those cannot be deleted).
struct ProjectItemMarks {
    QSet<QString> deletingIds;
    QSet<QString> idsWithLoadedTasks;
};

[[nodiscard]] std::vector<ProjectListItem> projectListItems(const ProjectSections &sections, const ProjectItemMarks &marks);
// No loaded task names it, and by its own record it has none.
[[nodiscard]] bool isDeletable(const Project &project, const QSet<QString> &idsWithLoadedTasks);

class ProjectListModel final : public RowListModel<ProjectListItem, QString>
{
public:
    explicit ProjectListModel(QObject *parent = nullptr);

    // The project item of that id, or nullptr.
    [[nodiscard]] const ProjectListItem *projectItem(const QString &projectId) const;
};

} // namespace oz
