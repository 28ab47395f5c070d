#pragma once
// The project holder of one sign-in session: the organization's projects, loaded over REST and
// kept current by the realtime task feed, which it follows itself: project events add, patch or
// remove projects, and task events move the projects' task counters, once per event however
// many task caches are live. Also creates projects and tasks, deletes projects and keeps one
// project report per period. Owned by the session's container (projectNotifierProvider).
#include "change_events/task_change_event.h"
#include "core/models/company.h"
#include "core/models/progress_log.h"
#include "core/repositories/project_repo.h"
#include "states/project_state.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

namespace oz {

class TaskEventFeed;

class ProjectNotifier final : public tk::StateNotifier<ProjectState>
{
public:
    ProjectNotifier(std::shared_ptr<const ProjectRepo> repo, std::shared_ptr<TaskEventFeed> feed);

    // Replaces the held projects by the server's; a failure goes to the caller. Once loaded,
    // the projects load again after every reconnect of the task feed.
    [[nodiscard]] QCoro::Task<> load();
    // Creates the project on the server and gives it its id; it joins the held list through
    // the realtime new-project event, and the upcoming projects when its production has not
    // started by today. The state says `creating` until the server answered.
    [[nodiscard]] QCoro::Task<> create(Project project);
    // Creates the task on the server; its project lists the new id. Returns the id.
    [[nodiscard]] QCoro::Task<int> createTask(Task task);
    // Marks the project as being deleted and asks the server to delete it; it leaves the list
    // with the realtime deletion. A failure clears the mark and goes to the caller.
    [[nodiscard]] QCoro::Task<> requestDeletion(QString projectId);
    [[nodiscard]] QCoro::Task<> setClients(QString projectId, std::vector<Company> clients);
    // The server's project, which joins the held list when it is not held.
    [[nodiscard]] QCoro::Task<Project> getProjectById(QString projectId);
    // The period's report, fetched first while it is empty.
    [[nodiscard]] QCoro::Task<ProjectReportDetails> ensureReportLoaded(Period period);
    // Loads the period's report in place of the one held; a failure goes to the caller.
    [[nodiscard]] QCoro::Task<> fetchReport(Period period);
    // A page's ask for the period's report: loaded while it is empty; a failure stays in the
    // period's phase, which an ask after it tries again.
    [[nodiscard]] QCoro::Task<> showReport(Period period);

    // A progress log the server accepted: its project takes the log's status and lists its id.
    void createProgressLog(const ProgressLog &log);
    void loadProjectToMemory(const Project &project);
    void deleteProject(const QString &projectId);
    // Takes over only the given project's clients.
    void applyRemoteUpdate(const Project &project);
    // The time the server last changed the project's timeline, as a timeline load saw it.
    void setProgressLogLastModifiedAt(const QString &projectId, const DateTime &modifiedAt);
    void onTaskChange(const TaskChangeEvent &event);

private:
    void setReportPhase(Period period, LoadPhase phase);
    void setCreating(bool creating);
    void pushRecentProjectToTop(const QString &projectId);
    // The held list with the project changed by `change`; the state unchanged without it.
    template<class Change>
    void changeProject(const QString &projectId, Change change);

    std::shared_ptr<const ProjectRepo> m_repo;
    std::shared_ptr<TaskEventFeed> m_feed;
    bool m_loaded = false;
};

} // namespace oz
