#pragma once
// Path builders of the production REST interface. Pure functions; a path that holds a space
// (the since time) is percent-encoded when it becomes a URL.
#include <QDateTime>
#include <QString>

#include <optional>

namespace oz {

class ApiEndpoints final
{
public:
    [[nodiscard]] static QString projectProgressLogs(const QString &projectId);
    // With `since`: "?since=" and the time as "yyyy-MM-dd HH:mm:ss.zzz", "Z" added for UTC.
    [[nodiscard]] static QString getProgressLogByProject(const QString &projectId,
                                                         const std::optional<QDateTime> &since = std::nullopt);
    [[nodiscard]] static QString getProjectProgressLogLastModified(const QString &projectId);
    [[nodiscard]] static QString createTask(const QString &projectId);
    [[nodiscard]] static QString projectClients(const QString &projectId);
    [[nodiscard]] static QString getCurrentOrgMember(const QString &memberId);
};

} // namespace oz
