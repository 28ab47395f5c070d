#pragma once
// The kit's line icon that stands for a production stage on the task details page and its
// advance-stage card.
#include "components/form_kit/form_icon.h"
#include "enums/task_status.h"

namespace oz {

[[nodiscard]] KitIcon stageIcon(TaskStatus status);

} // namespace oz
