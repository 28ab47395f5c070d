#include "providers/project_provider.h"

namespace oz {

ProjectRow heldProjectById(tk::Ref ref, const QString &projectId)
{
    return ref.watch(projectNotifierProvider).projectById(projectId);
}

QCoro::Task<ProjectRow> heldOrFetchedProject(tk::Ref ref, QString projectId)
{
    // Rebuilt when this project's row changes, not for every change to the list.
    const ProjectRow held =
        ref.select(projectNotifierProvider, [projectId](const ProjectState &state) { return state.projectById(projectId); });
    if (held)
        co_return held;
    auto fetch = ref.notifier(projectNotifierProvider).getProjectById(projectId);
    Project project = co_await fetch;
    co_return makeProjectRow(std::move(project));
}

} // namespace oz
