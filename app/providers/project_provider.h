#pragma once
// The project providers of one sign-in session: the shared ProjectRepo, the project holder
// and the project of an id, held or fetched.
#include "core/models/project_row.h"
#include "core/repositories/project_repo.h"
#include "notifiers/project_notifier.h"
#include "providers/task_provider.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

[[nodiscard]] ProjectRow heldProjectById(tk::Ref ref, const QString &projectId);
[[nodiscard]] QCoro::Task<ProjectRow> heldOrFetchedProject(tk::Ref ref, QString projectId);

inline const tk::Provider<std::shared_ptr<const ProjectRepo>> projectRepoProvider{
    [](tk::Ref) { return std::make_shared<const ProjectRepo>(); }, {.name = "projectRepoProvider"}};

inline const tk::NotifierProvider<ProjectNotifier> projectNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<ProjectNotifier>(ref.read(projectRepoProvider), ref.read(taskEventFeedProvider)); },
    {.name = "projectNotifierProvider"}};

// The held project with that id, or a null row; follows the holder's list.
inline const tk::Family<QString, tk::Provider<ProjectRow>> projectByIdProvider{&heldProjectById, {.name = "projectByIdProvider"}};

// The held project with that id; when none is held, the server's, which then joins the list.
inline const tk::Family<QString, tk::FutureProvider<ProjectRow>> projectByIdFutureProvider{
    &heldOrFetchedProject, {.name = "projectByIdFutureProvider"}};

} // namespace oz
