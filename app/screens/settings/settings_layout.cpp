/*
 * Measures the top-level window, so nested widgets get the same answer.
 */
#include "screens/settings/settings_layout.h"

#include <QWidget>

namespace oz::settings {

bool isCompact(const QWidget *widget)
{
    return isCompactWidth(widget->window()->width());
}

} // namespace oz::settings
