#pragma once
// The materials of a task as its detail panel reads and records them: the stateless repository
// of the session, which each materials section asks directly (it keeps no cache; the section
// reloads after every change).
#include "core/repositories/task_materials_repo.h"

#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const TaskMaterialsRepo>> taskMaterialsRepoProvider;

} // namespace oz
