#pragma once
// The value that keys one paged task cache: project, assignee, search text, stages, priorities
// and two flags. Equal filters share one cache; the sets are sets, so the order their members
// were added in never matters to equality or the hash.
#include <QString>

#include <optional>
#include <set>

namespace oz {

struct TaskFilter final {
    std::optional<QString> projectId;
    std::optional<QString> assigneeId;
    std::optional<QString> searchQuery;
    std::set<QString> statuses;
    std::set<int> priorities;
    bool overdueOnly = false;
    bool incompleteOnly = false;

    // 1 for a project, plus one per selected stage and per selected priority.
    [[nodiscard]] int activeCount() const;
    [[nodiscard]] bool isActive() const { return activeCount() > 0; }
    [[nodiscard]] bool isBlocked() const { return statuses.contains(QStringLiteral("blocked")); }
    [[nodiscard]] bool isRevision() const { return statuses.contains(QStringLiteral("revision")); }

    // "TaskFilter(projectId: p1, assigneeId: null, ..., isRevision: false)".
    [[nodiscard]] QString toString() const;

    friend bool operator==(const TaskFilter &, const TaskFilter &) = default;
};

[[nodiscard]] size_t qHash(const TaskFilter &filter, size_t seed = 0);

} // namespace oz
