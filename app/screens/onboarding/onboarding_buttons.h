#pragma once
// The buttons of the onboarding screens, by role. Choice buttons carry an icon and their text
// left-aligned 25 points in; the filled ones are the screen's main action. Colours follow the
// given theme and are set again when it changes.
#include "components/app_icon.h"
#include "components/screen_theme.h"

#include <QString>

class QPushButton;

namespace oz {

enum class ButtonFill { outlined, filled };

// Full width, icon first, text left-aligned: the choices of the choice screen.
[[nodiscard]] QPushButton *choiceButton(const QString &objectName, const QString &text, AppIcon icon,
                                        const ScreenTheme &theme, ButtonFill fill = ButtonFill::outlined);
// Full width, text centred, an optional icon after it.
[[nodiscard]] QPushButton *actionButton(const QString &objectName, const QString &text, const ScreenTheme &theme,
                                        ButtonFill fill = ButtonFill::filled);
// A small accent-coloured text button.
[[nodiscard]] QPushButton *linkButton(const QString &objectName, const QString &text, const ScreenTheme &theme,
                                      QRgb colour);

} // namespace oz
