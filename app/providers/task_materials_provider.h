#pragma once
// The materials of a task as its detail panel reads and records them: the stateless repository
// of the session, and one holder per task over it, disposed once no section shows that task.
#include "core/repositories/task_materials_repo.h"
#include "notifiers/task_materials_notifier.h"

#include <toolkit/state/family.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const TaskMaterialsRepo>> taskMaterialsRepoProvider;
extern const tk::Family<int, tk::NotifierProvider<TaskMaterialsNotifier>> taskMaterialsProvider;

} // namespace oz
