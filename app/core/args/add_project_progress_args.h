#pragma once
// Route argument of the progress pages of a project: the project and, to view one, a log.
#include "core/models/progress_log.h"

#include <QString>

#include <optional>

namespace oz {

struct AddProjectProgressArgs {
    QString projectId;
    std::optional<ProgressLog> progressLog;
};

} // namespace oz
