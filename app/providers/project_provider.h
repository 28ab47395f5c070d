#pragma once
// The project providers of one sign-in session: the shared ProjectRepo, the project holder
// and the project of an id, held or fetched.
#include "core/models/project_row.h"
#include "core/repositories/project_repo.h"
#include "notifiers/project_notifier.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <QString>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const ProjectRepo>> projectRepoProvider;
extern const tk::NotifierProvider<ProjectNotifier> projectNotifierProvider;

// The held project with that id, or a null row; follows the holder's list.
extern const tk::Family<QString, tk::Provider<ProjectRow>> projectByIdProvider;

// The held project with that id; when none is held, the server's, which then joins the list.
extern const tk::Family<QString, tk::FutureProvider<ProjectRow>> projectByIdFutureProvider;

} // namespace oz
