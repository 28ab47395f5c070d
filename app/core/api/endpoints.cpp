/*
 * Joins ids into server paths exactly as given, without escaping them, so an id must already be
 * fit for a path segment. The other progress-log paths extend projectProgressLogs().
 */
#include "core/api/endpoints.h"

namespace oz {

QString ApiEndpoints::projectProgressLogs(const QString &projectId)
{
    return QStringLiteral("/projects/") + projectId + QStringLiteral("/progressLogs");
}

QString ApiEndpoints::getProgressLogByProject(const QString &projectId, const std::optional<QDateTime> &since)
{
    QString path = projectProgressLogs(projectId);
    if (since) {
        path += QStringLiteral("?since=") + since->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        // Only a UTC time gets the mark; another one is written by its own clock reading, with no
        // zone. 09:05:00.007 in UTC ends the path with "09:05:00.007Z".
        if (since->timeSpec() == Qt::UTC)
            path += u'Z';
    }
    return path;
}

QString ApiEndpoints::getProjectProgressLogLastModified(const QString &projectId)
{
    return projectProgressLogs(projectId) + QStringLiteral("/last-modified");
}

QString ApiEndpoints::createTask(const QString &projectId)
{
    return QStringLiteral("/projects/") + projectId + QStringLiteral("/tasks");
}

QString ApiEndpoints::projectClients(const QString &projectId)
{
    return QStringLiteral("/projects/") + projectId + QStringLiteral("/clients");
}

QString ApiEndpoints::getCurrentOrgMember(const QString &memberId)
{
    return QStringLiteral("/organizations/members/") + memberId;
}

} // namespace oz
