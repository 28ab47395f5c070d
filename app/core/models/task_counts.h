#pragma once
// How many tasks each stage holds per project, as the server counted them for the whole
// organization: stage, then project id, then count.
#include "enums/task_status.h"

#include <QString>

#include <map>

namespace oz {

using TaskCounts = std::map<TaskStatus, std::map<QString, int>>;

} // namespace oz
