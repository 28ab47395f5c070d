#pragma once
// The loaded projects with their rows looked up by id: built once from the project list a view
// was handed and shared by every piece of it that names a task's project (the board's lanes and
// cards, the table, the phone list), so that a card asks a hash and not a scan of thousands.
// Copies share the index. Two indexes are equal when they hold the same rows in the same order
// (rows are immutable, so a changed project is a new row).
#include "core/models/project_row.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace oz {

class ProjectIndex final
{
public:
    ProjectIndex();
    // Not explicit: a project list stands wherever an index is asked for.
    ProjectIndex(std::vector<ProjectRow> projects); // NOLINT(google-explicit-constructor)

    [[nodiscard]] const std::vector<ProjectRow> &rows() const { return m_shared->rows; }
    // The project of that id, else none (a task whose project is not loaded names none).
    [[nodiscard]] ProjectRow find(const QString &projectId) const;

    friend bool operator==(const ProjectIndex &a, const ProjectIndex &b)
    {
        return a.m_shared == b.m_shared || a.m_shared->rows == b.m_shared->rows;
    }

private:
    struct Shared {
        std::vector<ProjectRow> rows;
        QHash<QString, ProjectRow> byId;
    };
    std::shared_ptr<const Shared> m_shared;
};

} // namespace oz
