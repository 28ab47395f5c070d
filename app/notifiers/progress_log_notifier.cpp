/*
 * Keeps one list of progress logs and decides for each project whether that list can answer or the
 * server must. A read first asks for the server's last change time, then compares it with the time
 * on the given project, and the project's log ids with the held ones; only a mismatch costs a
 * second request. Changes copy the list from state(), edit the copy and publish it, after the last
 * await.
 */
#include "notifiers/progress_log_notifier.h"

#include <toolkit/async/guarded.h>

#include <QDebug>

#include <algorithm>
#include <set>

namespace oz {

ProgressLogNotifier::ProgressLogNotifier(std::shared_ptr<const ProgressLogRepo> repo)
    : StateNotifier(std::vector<ProgressLog>{}), m_repo(std::move(repo))
{
}

QCoro::Task<int> ProgressLogNotifier::createProgressLog(ProgressLog log, QString projectId)
{
    auto creation = tk::guarded(this, m_repo->createProgressLog(projectId, log));
    const int status = co_await creation;
    // A 209 adds nothing on the server, so nothing is added here either.
    if (status == 201) {
        std::vector<ProgressLog> next = state();
        next.push_back(std::move(log));
        setState(std::move(next));
    }
    co_return status;
}

// Without a server time nothing counts as newer, so only a missing id can cause a fetch. If the
// project lists a, b and c while a and b are held, c is missing and the whole timeline is fetched
// even when the times agree.
QCoro::Task<ProgressLogsResponse> ProgressLogNotifier::getLogsByProject(Project project)
{
    auto lastModified = tk::guarded(this, m_repo->getProjectProgressLogLastModified(project.id()));
    const std::optional<DateTime> serverTime = co_await lastModified;
    const DateTime &localTime = project.progressLogLastModifiedAt;
    const bool newer = serverTime && serverTime->isAfter(localTime);
    qDebug().noquote() << "progressLogLastModifiedAtLocal: " + localTime.toIso8601String() + ", update needed: "
                              + (serverTime ? QString::fromLatin1(newer ? "true" : "false") : QStringLiteral("null"));

    std::set<QString> held;
    for (const ProgressLog &log : state()) {
        if (log.projectId == project.id())
            held.insert(log.id);
    }
    const bool missing = std::ranges::any_of(project.progressLogs, [&held](const QString &id) { return !held.contains(id); });
    if (!newer && !missing)
        co_return ProgressLogsResponse{.logs = logsOfProject(project.id()), .lastModifiedAt = serverTime};

    auto fetch = tk::guarded(this, m_repo->getProgressLogByProject(project.id()));
    std::vector<ProgressLog> received = co_await fetch;
    std::set<QString> receivedIds;
    for (const ProgressLog &log : received)
        receivedIds.insert(log.id);
    // Read only now, after both awaits, so logs that joined the list meanwhile are kept. Taking
    // out the received ids first keeps an id from being held twice.
    std::vector<ProgressLog> next = state();
    std::erase_if(next, [&receivedIds](const ProgressLog &log) { return receivedIds.contains(log.id); });
    next.insert(next.end(), received.begin(), received.end());
    setState(std::move(next));
    co_return ProgressLogsResponse{.logs = std::move(received), .lastModifiedAt = serverTime};
}

bool ProgressLogNotifier::isTaskExistForProgressLogStatus(const QString &status, const Task &task) const
{
    // Only the argument is lowered; the match relies on nameText giving lower-case names.
    const QString wanted = status.toLower();
    return std::ranges::any_of(state(), [&](const ProgressLog &log) {
        return nameText(log.status) == wanted && std::ranges::find(task.progressLogs, log.id) != task.progressLogs.end();
    });
}

std::vector<ProgressLog> ProgressLogNotifier::logsOfProject(const QString &projectId) const
{
    std::vector<ProgressLog> logs;
    std::ranges::copy_if(state(), std::back_inserter(logs), [&projectId](const ProgressLog &log) { return log.projectId == projectId; });
    return logs;
}

} // namespace oz
