#pragma once
// Holds the progress logs of every project whose timeline was seen in this sign-in, in one
// list: adds a log the server accepted and loads a project's timeline again only when the
// server's copy changed since the project last said so, or when the project lists a log that
// is not held. Owned by progressLogNotifierProvider.
#include "core/models/project.h"
#include "core/models/task.h"
#include "core/repositories/progress_log_repo.h"
#include "states/progress_logs_response.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

namespace oz {

class ProgressLogNotifier final : public tk::StateNotifier<std::vector<ProgressLog>>
{
public:
    explicit ProgressLogNotifier(std::shared_ptr<const ProgressLogRepo> repo);

    // Sends the log; on 201 it joins the list. Returns the server's status; a failure reaches
    // the caller and changes nothing.
    [[nodiscard]] QCoro::Task<int> createProgressLog(ProgressLog log, QString projectId);
    // The project's timeline, fetched whole when needed (its logs then replace the held ones
    // by id), else the held logs. Either request's failure reaches the caller.
    [[nodiscard]] QCoro::Task<ProgressLogsResponse> getLogsByProject(Project project);
    // Whether one of the task's progress logs is held with that status name, in lower case.
    [[nodiscard]] bool isTaskExistForProgressLogStatus(const QString &status, const Task &task) const;

    // The held logs of one project, in list order.
    [[nodiscard]] std::vector<ProgressLog> logsOfProject(const QString &projectId) const;

private:
    std::shared_ptr<const ProgressLogRepo> m_repo;
};

} // namespace oz
