#pragma once
// The REST gateway for production projects and their reports. Holds no state; every failure is
// a bare std::runtime_error text unless said otherwise. The project holder shares the instance
// of projectRepoProvider.
#include "core/models/project.h"
#include "core/models/project_row.h"
#include "core/models/task.h"
#include "data/project_report_details.h"
#include "enums/period.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

namespace oz {

class ProjectRepo final
{
public:
    static inline const char *kDeleteFailed = "Failed to delete project";

    // GET "/projects"; the body is read as JSON before its status counts.
    [[nodiscard]] QCoro::Task<std::vector<ProjectRow>> fetchProjects() const;
    // GET "/projects/<id>"; the body is read as JSON before its status counts.
    [[nodiscard]] QCoro::Task<Project> projectById(QString projectId) const;
    // POST "/projects": 201 gives the new project's id.
    [[nodiscard]] QCoro::Task<QString> createProject(Project project) const;
    // POST "/projects/<id>/tasks": 201 gives the new task's id.
    [[nodiscard]] QCoro::Task<int> createTask(QString projectId, Task task) const;
    // DELETE "/projects/<id>"; GeneralError kDeleteFailed unless 200.
    [[nodiscard]] QCoro::Task<> deleteProject(QString projectId) const;
    // PUT "/projects/<id>/clients": 200 gives the project with its new clients.
    [[nodiscard]] QCoro::Task<Project> updateClients(QString projectId, std::vector<QString> clientIds) const;
    // GET "/reports/projects?for=<period>"; GeneralError unless 200.
    [[nodiscard]] QCoro::Task<ProjectReportDetails> fetchProductionReport(Period period) const;
};

} // namespace oz
