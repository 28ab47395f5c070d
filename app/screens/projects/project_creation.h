#pragma once
// Creating a project from a form: the project holder sends it, the organization is stamped,
// and a failure is said with the error toast "Failed to Create Project". Not tied to the form
// that asked, so a form closed meanwhile still ends with the project created and stamped.
#include "core/models/project.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

namespace oz {

// True once the server created the project.
[[nodiscard]] QCoro::Task<bool> createProject(tk::Ref ref, Project project);

} // namespace oz
