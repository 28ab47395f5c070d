#pragma once
// One task as the task holders keep it: a shared, immutable record. A change makes a new row,
// so successive states share every row they did not change, and a changed row is told apart
// by its identity (Task's own == compares ids only).
#include "core/models/task.h"

#include <memory>

namespace oz {

using TaskRow = std::shared_ptr<const Task>;

[[nodiscard]] inline TaskRow makeTaskRow(Task task)
{
    return std::make_shared<const Task>(std::move(task));
}

} // namespace oz
