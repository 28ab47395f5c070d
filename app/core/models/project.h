#pragma once
// A client project of the production side: planned dates, its tasks, managers and client
// companies, priority, colour and the counters the project lists show. Identity is the id.
#include "core/models/assign_once.h"
#include "core/models/company.h"
#include "core/models/record_color.h"
#include "core/models/user.h"
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

#include <optional>
#include <vector>

namespace oz {

class Project final
{
public:
    struct NewProject {
        std::vector<User> assignedManagers;
        std::vector<Company> clients;
        RecordColor color;
        std::optional<QString> description;
        std::optional<DateTime> dueDate;
        std::optional<DateTime> estimatedProductionStart;
        QString name;
        int priority = 0; // the PriorityLevel position
    };

    [[nodiscard]] static Project fromJson(const tk::JsonNode &json);
    // No id or creation time until the server answers; status "Pending".
    [[nodiscard]] static Project create(NewProject project);
    [[nodiscard]] static QString getIdFromJson(const tk::JsonNode &json);
    // The creation request's body.
    [[nodiscard]] tk::Json toJson() const;

    [[nodiscard]] const QString &id() const { return m_id.get(); }
    void setId(QString id) { m_id.assign(std::move(id)); }
    [[nodiscard]] const DateTime &createdAt() const { return m_createdAt.get(); }
    void setCreatedAt(DateTime createdAt) { m_createdAt.assign(createdAt); }
    [[nodiscard]] QString clientNames() const;

    QString name;
    std::optional<QString> description;
    QString status;
    std::optional<DateTime> dueDate;
    std::optional<DateTime> estimatedProductionStart;
    std::optional<DateTime> estimatedSiteFixing;
    std::vector<int> tasks;
    std::vector<User> assignedManagers;
    std::vector<Company> clients;
    int priority = 0;
    std::vector<QString> progressLogs;
    DateTime progressLogLastModifiedAt;
    int tasksCompletedCount = 0;
    int tasksCount = 0;
    RecordColor color;

    // Both throw AssignOnceError for a project without an id.
    friend bool operator==(const Project &a, const Project &b) { return a.id() == b.id(); }
    friend size_t qHash(const Project &project, size_t seed = 0) { return ::qHash(project.id(), seed); }

private:
    Project() = default;

    AssignOnce<QString> m_id{"Project.id"};
    AssignOnce<DateTime> m_createdAt{"Project.createdAt"};
};

} // namespace oz
