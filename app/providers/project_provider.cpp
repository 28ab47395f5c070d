/*
 * Builds the one project holder of the session over the shared repository and the task event feed,
 * and answers look-ups by id from it. The plain look-up yields what the holder has now. The future
 * one tries the same list first and turns to the notifier only on a miss.
 */
#include "providers/project_provider.h"

#include "providers/task_provider.h"

namespace oz {
namespace {

ProjectRow heldProjectById(tk::Ref ref, const QString &projectId)
{
    return ref.watch(projectNotifierProvider).projectById(projectId);
}

QCoro::Task<ProjectRow> heldOrFetchedProject(tk::Ref ref, QString projectId)
{
    // Rebuilt when this project's row changes, not for every change to the list.
    const ProjectRow held =
        ref.select(projectNotifierProvider, [projectId](const ProjectState &state) { return state.projectById(projectId); });
    // A null row tests false, so only a miss goes on to the notifier.
    if (held)
        co_return held;
    // Once the fetched project joins the list, the selected row is no longer null, and the rebuild
    // that follows ends at the held row above.
    auto fetch = ref.notifier(projectNotifierProvider).getProjectById(projectId);
    Project project = co_await fetch;
    co_return makeProjectRow(std::move(project));
}

} // namespace

const tk::Provider<std::shared_ptr<const ProjectRepo>> projectRepoProvider{
    [](tk::Ref) { return std::make_shared<const ProjectRepo>(); }, {.name = "projectRepoProvider"}};

const tk::NotifierProvider<ProjectNotifier> projectNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<ProjectNotifier>(ref.read(projectRepoProvider), ref.read(taskEventFeedProvider)); },
    {.name = "projectNotifierProvider"}};

const tk::Family<QString, tk::Provider<ProjectRow>> projectByIdProvider{&heldProjectById, {.name = "projectByIdProvider"}};

const tk::Family<QString, tk::FutureProvider<ProjectRow>> projectByIdFutureProvider{&heldOrFetchedProject,
                                                                                    {.name = "projectByIdFutureProvider"}};

} // namespace oz
