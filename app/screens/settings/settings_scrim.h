#pragma once
// The barrier of the settings page's dialogs: black at 20 %, dismissed by a click.
#include <toolkit/navigation/modal_barrier.h>

namespace oz::settings {

[[nodiscard]] inline tk::BarrierOptions settingsScrim(const QString &accessibleName)
{
    return {.color = QColor(0, 0, 0, 51), .dismissible = true, .accessibleName = accessibleName};
}

} // namespace oz::settings
