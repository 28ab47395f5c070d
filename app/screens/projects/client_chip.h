#pragma once
// The chip of a chosen client on the project forms: its name and a close mark, pressed as a
// whole to take the client off again. The form connects the press.
#include "components/screen_theme.h"

#include <QString>

class QWidget;

namespace oz {

class RoleButton;

[[nodiscard]] RoleButton *clientChip(const QString &objectName, const QString &clientName, const ScreenTheme &theme, QWidget *parent);

} // namespace oz
