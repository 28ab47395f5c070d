#pragma once
// The bin at the right end of the task panel's toolbar: grey, red on a pale red ground under the
// pointer. It only reports the click; the panel asks whether to delete the task.
#include "components/role_button.h"

namespace oz {

[[nodiscard]] RoleButton *deleteTaskButton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

} // namespace oz
