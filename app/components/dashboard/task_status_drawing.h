#pragma once
// The line drawing (paintLineDrawing's grid) for a task status helper's icon name, such as
// "print" or "local_shipping"; an unknown name gives the clock.
#include <QString>

namespace oz {

[[nodiscard]] const char *taskStatusDrawing(const QString &iconName);

} // namespace oz
