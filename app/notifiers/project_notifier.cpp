/*
 * Holds the session's projects as rows of one published state, which is changed by copying it,
 * editing the copy and publishing that. Creating or deleting a project over the repo leaves the
 * project list alone; the list follows when the feed's event reaches onTaskChange. Edits to a
 * single held project go through changeProject. After an await the state is read afresh, because
 * events and other calls may have published in between and an older copy would undo them.
 */
#include "notifiers/project_notifier.h"

#include "notifiers/await_keeping_failure.h"
#include "notifiers/task_event_feed.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>

#include <QDebug>

#include <algorithm>

namespace oz {
namespace {

// The caller must have checked event.task, which is dereferenced here. The changes must name the
// status, so renaming a task that is already completed does not count it a second time.
bool carriesCompletion(const TaskChangeEvent &event)
{
    const bool stageEvent = event.type == TaskChangeType::updated || event.type == TaskChangeType::statusChanged
                            || event.type == TaskChangeType::assigneeAdded || event.type == TaskChangeType::assigneeRemoved
                            || event.type == TaskChangeType::nameUpdated;
    return stageEvent && event.changes && event.changes->is_object() && event.changes->contains("status")
           && event.task->status() == TaskStatus::completed;
}

// A project without an estimated start counts as upcoming. Otherwise the start must lie strictly
// after today's local 00:00, compared in microseconds: at 15:00, a start at 09:00 today still
// counts, while one at exactly 00:00 does not.
bool startsAfterTodaysMidnight(const Project &project)
{
    if (!project.estimatedProductionStart)
        return true;
    const QDateTime now = tk::Clock::current().now().toLocalTime();
    const qint64 midnight = QDateTime(now.date(), QTime(0, 0)).toMSecsSinceEpoch() * 1000;
    return project.estimatedProductionStart->microsecondsSinceEpoch() > midnight;
}

} // namespace

ProjectNotifier::ProjectNotifier(std::shared_ptr<const ProjectRepo> repo, std::shared_ptr<TaskEventFeed> feed)
    : StateNotifier(ProjectState{}), m_repo(std::move(repo)), m_feed(std::move(feed))
{
    // Queued, so the handlers run from the event loop and not inside the feed's own emission.
    connect(m_feed.get(), &TaskEventFeed::taskChanges, this, &ProjectNotifier::onTaskChange, Qt::QueuedConnection);
    connect(m_feed.get(), &TaskEventFeed::reconnected, this, [this] {
        // A reconnect before the first successful load starts nothing. A failed reload has no
        // caller to go to, so it is logged here besides being set as the phase.
        if (m_loaded)
            tk::launch(this, load(), [](std::exception_ptr error) {
                qInfo().noquote() << "[ProjectNotifier] Could not reload the projects: " + tk::describeError(error);
            });
    }, Qt::QueuedConnection);
}

// Copies the project out of its row, changes the copy and puts a new row in its place, so the
// project behind the old row is not written to. Stops at the first match; an id that is not held
// publishes nothing.
template<class Change>
void ProjectNotifier::changeProject(const QString &projectId, Change change)
{
    ProjectState next = state();
    for (ProjectRow &row : next.projects) {
        if (row->id() != projectId)
            continue;
        Project project = *row;
        change(project);
        row = makeProjectRow(std::move(project));
        setState(std::move(next));
        return;
    }
}

QCoro::Task<> ProjectNotifier::load()
{
    ProjectState loading = state();
    loading.phase = LoadPhase::loading();
    setState(std::move(loading));
    const tk::ErrorHandler intoPhase = [this](std::exception_ptr error) {
        ProjectState failed = state();
        failed.phase = LoadPhase::failed(tk::describeError(error));
        setState(std::move(failed));
    };
    auto fetch = tk::guarded(this, m_repo->fetchProjects());
    // With rethrow, a failure leaves the coroutine here once intoPhase has run, so the dereference
    // only meets a value. The rows held before stay in the state beside the failed phase.
    std::vector<ProjectRow> projects = *co_await tk::guardedCall(std::move(fetch), intoPhase, tk::AfterFailure::rethrow);
    ProjectState next = state();
    next.projects = std::move(projects);
    next.phase = LoadPhase::loaded();
    setState(std::move(next));
    // Set last, so a first load that fails does not make reconnects reload.
    m_loaded = true;
}

QCoro::Task<> ProjectNotifier::create(Project project)
{
    setCreating(true);
    const tk::ErrorHandler notCreating = [this](std::exception_ptr) { setCreating(false); };
    auto creation = tk::guarded(this, m_repo->createProject(project));
    const QString id = *co_await tk::guardedCall(std::move(creation), notCreating, tk::AfterFailure::rethrow);
    project.setId(id);
    pushRecentProjectToTop(id);
    // Must be read after pushRecentProjectToTop has published; a copy taken before it would drop
    // the new recent id again. The same publication ends `creating` and adds the upcoming project.
    ProjectState next = state();
    next.creating = false;
    if (startsAfterTodaysMidnight(project))
        next.upcomingProjects.push_back(makeProjectRow(std::move(project)));
    setState(std::move(next));
}

void ProjectNotifier::setCreating(bool creating)
{
    ProjectState next = state();
    next.creating = creating;
    setState(std::move(next));
}

QCoro::Task<int> ProjectNotifier::createTask(Task task)
{
    auto creation = tk::guarded(this, m_repo->createTask(task.projectId, task));
    const int id = co_await creation;
    // Only the id is listed here. tasksCount is left to the feed's created event, as raising it
    // here too would count the task twice.
    changeProject(task.projectId, [id](Project &project) { project.tasks.push_back(id); });
    co_return id;
}

// On success the mark stays until deleteProject removes it together with the row. On failure one
// mark is taken away, so a second pending request for the same project keeps its own.
QCoro::Task<> ProjectNotifier::requestDeletion(QString projectId)
{
    ProjectState marked = state();
    marked.deletingIds.push_back(projectId);
    setState(std::move(marked));
    try {
        auto removal = tk::guarded(this, m_repo->deleteProject(projectId));
        co_await removal;
    } catch (const std::exception &) {
        // The project stays: it is no longer shown as being deleted.
        ProjectState unmarked = state();
        if (const auto mark = std::ranges::find(unmarked.deletingIds, projectId); mark != unmarked.deletingIds.end())
            unmarked.deletingIds.erase(mark);
        setState(std::move(unmarked));
        throw;
    }
}

QCoro::Task<> ProjectNotifier::setClients(QString projectId, std::vector<Company> clients)
{
    std::vector<QString> ids;
    for (const Company &client : clients)
        ids.push_back(client.id);
    auto update = tk::guarded(this, m_repo->updateClients(projectId, ids));
    const Project project = co_await update;
    // Of the server's answer only the clients are taken over; the held counters, status and logs
    // stay as they are.
    applyRemoteUpdate(project);
}

// The caller gets the server's fresh copy, but a project already held is not refreshed by it.
QCoro::Task<Project> ProjectNotifier::getProjectById(QString projectId)
{
    auto fetch = tk::guarded(this, m_repo->projectById(projectId));
    Project project = co_await fetch;
    loadProjectToMemory(project);
    co_return project;
}

QCoro::Task<ProjectReportDetails> ProjectNotifier::ensureReportLoaded(Period period)
{
    // Emptiness stands for "not loaded", so a period whose report came back empty is fetched again
    // at the next call.
    if (state().report(period).isEmpty()) {
        auto fetch = tk::guarded(this, fetchReport(period));
        co_await fetch;
    }
    co_return state().report(period);
}

QCoro::Task<> ProjectNotifier::fetchReport(Period period)
{
    setReportPhase(period, LoadPhase::loading());
    const tk::ErrorHandler intoPhase = [this, period](std::exception_ptr error) { setReportPhase(period, LoadPhase::failed(tk::describeError(error))); };
    auto fetch = tk::guarded(this, m_repo->fetchProductionReport(period));
    ProjectReportDetails report = *co_await tk::guardedCall(std::move(fetch), intoPhase, tk::AfterFailure::rethrow);
    // The report and its loaded phase go out in one publication, so listeners do not see the phase
    // as loaded while the old report is still there.
    ProjectState next = state();
    next.reports.insert_or_assign(period, std::move(report));
    next.reportPhases.insert_or_assign(period, LoadPhase::loaded());
    setState(std::move(next));
}

// Unlike ensureReportLoaded, this also does nothing while the period is loading, so pages asking
// at the same time share one request.
QCoro::Task<> ProjectNotifier::showReport(Period period)
{
    if (!state().report(period).isEmpty() || state().reportPhase(period).isLoading())
        co_return;
    auto fetch = awaitKeepingFailure(this, fetchReport(period));
    co_await fetch;
}

void ProjectNotifier::setReportPhase(Period period, LoadPhase phase)
{
    ProjectState next = state();
    next.reportPhases.insert_or_assign(period, std::move(phase));
    setState(std::move(next));
}

void ProjectNotifier::createProgressLog(const ProgressLog &log)
{
    changeProject(log.projectId, [&log](Project &project) {
        project.status = nameText(log.status);
        project.progressLogs.push_back(log.id);
    });
}

// Both the new-project event and getProjectById come through here; the check keeps a project that
// arrives by both ways from being listed twice.
void ProjectNotifier::loadProjectToMemory(const Project &project)
{
    if (state().projectById(project.id()))
        return;
    ProjectState next = state();
    next.projects.push_back(makeProjectRow(project));
    setState(std::move(next));
}

// Clears the deletion mark and the row in one publication. A project deleted elsewhere has no
// mark, and an id that is not held removes nothing.
void ProjectNotifier::deleteProject(const QString &projectId)
{
    ProjectState next = state();
    if (const auto mark = std::ranges::find(next.deletingIds, projectId); mark != next.deletingIds.end())
        next.deletingIds.erase(mark);
    std::erase_if(next.projects, [&projectId](const ProjectRow &row) { return row->id() == projectId; });
    setState(std::move(next));
}

void ProjectNotifier::applyRemoteUpdate(const Project &project)
{
    changeProject(project.id(), [&project](Project &held) { held.clients = project.clients; });
}

void ProjectNotifier::setProgressLogLastModifiedAt(const QString &projectId, const DateTime &modifiedAt)
{
    // An equal time publishes nothing, which spares listeners a rebuild.
    // ProgressLogNotifier::getLogsByProject compares this time with the server's to decide on a
    // fetch.
    const ProjectRow held = state().projectById(projectId);
    if (!held || held->progressLogLastModifiedAt == modifiedAt)
        return;
    changeProject(projectId, [&modifiedAt](Project &project) { project.progressLogLastModifiedAt = modifiedAt; });
}

// Project events are handled in the switch and return; the rest must carry a task, whose projectId
// picks the project. Each event moves at most one counter: a created task raises tasksCount even
// if it is already completed.
void ProjectNotifier::onTaskChange(const TaskChangeEvent &event)
{
    switch (event.type) {
    case TaskChangeType::newProject:
        if (event.project) {
            qInfo().noquote() << "new project event, " + event.project->name;
            loadProjectToMemory(*event.project);
        }
        return;
    case TaskChangeType::deleteProject:
        if (event.project) {
            qInfo().noquote() << "delete project event, " + event.project->name;
            deleteProject(event.project->id());
        }
        return;
    case TaskChangeType::projectUpdated:
        if (event.project)
            applyRemoteUpdate(*event.project);
        return;
    default:
        break;
    }
    if (!event.task)
        return;
    const QString &projectId = event.task->projectId;
    if (event.type == TaskChangeType::created)
        changeProject(projectId, [](Project &project) { project.tasksCount += 1; });
    else if (event.type == TaskChangeType::deleted)
        changeProject(projectId, [](Project &project) { project.tasksCount -= 1; });
    else if (carriesCompletion(event))
        changeProject(projectId, [](Project &project) { project.tasksCompletedCount += 1; });
}

// Moves the id to the front without duplicates: pushing c onto a, b, c gives c, a, b. An id
// already in front publishes nothing.
void ProjectNotifier::pushRecentProjectToTop(const QString &projectId)
{
    if (!state().recentProjectIds.empty() && state().recentProjectIds.front() == projectId)
        return;
    ProjectState next = state();
    std::erase(next.recentProjectIds, projectId);
    next.recentProjectIds.insert(next.recentProjectIds.begin(), projectId);
    setState(std::move(next));
}

} // namespace oz
