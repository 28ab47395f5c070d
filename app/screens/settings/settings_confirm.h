#pragma once
// The settings page's question on a wide window: a 380-wide panel with a warning icon, the
// title, the message, a close button, "Cancel" and the confirming action in the danger style,
// over a 20 % black scrim. True only for the confirming action; "Cancel", the close button,
// Escape and a click on the scrim answer false.
#include "components/screen_theme.h"

#include <toolkit/async/future.h>

#include <QString>

class QWidget;

namespace oz::settings {

inline constexpr int kConfirmWidth = 380;

[[nodiscard]] tk::Future<bool> confirmOnPanel(const QWidget *context, const QString &title, const QString &message,
                                              const QString &confirmLabel, ScreenTheme theme);

} // namespace oz::settings
