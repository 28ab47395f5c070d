#include "providers/progress_log_provider.h"

#include "providers/project_provider.h"

#include <toolkit/async/guarded.h>

#include <stdexcept>

namespace oz {
namespace {

std::vector<ProgressLog> heldProgressLogsOfProject(tk::Ref ref, const QString &projectId)
{
    (void)ref.watch(progressLogNotifierProvider);
    return ref.notifier(progressLogNotifierProvider).logsOfProject(projectId);
}

QCoro::Task<ProgressLogsResponse> loadProgressLogsOfProject(tk::Ref ref, ProgressLogsByProviderArgs args)
{
    // Rebuilt when the project comes or goes, not each time one of its counters moves (which
    // would ask the server again for every task event of the project).
    const bool held = ref.select(projectByIdProvider(args.projectId), [](const ProjectRow &project) { return project != nullptr; });
    if (!held)
        throw std::runtime_error("Project " + args.projectId.toStdString() + " is not loaded");
    const ProjectRow project = ref.read(projectByIdProvider(args.projectId));
    ProgressLogNotifier &logs = ref.notifier(progressLogNotifierProvider);
    ProjectNotifier &projects = ref.notifier(projectNotifierProvider);
    // A build that went meanwhile (its project removed, the session closed) writes nothing.
    auto load = tk::guarded(ref.context(), logs.getLogsByProject(*project));
    ProgressLogsResponse response = co_await load;
    if (response.lastModifiedAt)
        projects.setProgressLogLastModifiedAt(args.projectId, *response.lastModifiedAt);
    co_return response;
}

} // namespace

const tk::Provider<std::shared_ptr<const ProgressLogRepo>> progressLogRepoProvider{
    [](tk::Ref) { return std::make_shared<const ProgressLogRepo>(); }, {.name = "progressLogRepoProvider"}};

const tk::NotifierProvider<ProgressLogNotifier> progressLogNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<ProgressLogNotifier>(ref.read(progressLogRepoProvider)); },
    {.name = "progressLogNotifierProvider"}};

const tk::Family<QString, tk::Provider<std::vector<ProgressLog>>> progressLogsByProjectProviderSimple{
    &heldProgressLogsOfProject, {.name = "progressLogsByProjectProviderSimple"}};

const tk::Family<ProgressLogsByProviderArgs, tk::FutureProvider<ProgressLogsResponse>> progressLogsByProjectProvider{
    &loadProgressLogsOfProject, {.name = "progressLogsByProjectProvider"}};

} // namespace oz
