#pragma once
// What a dialog of the materials workspace still to come opens: the kit's placeholder note,
// named by the dialog's key, over the 35 % veil of `from`'s navigator.
#include "components/screen_theme.h"

#include <QString>

class QWidget;

namespace oz {

void openDialogPlaceholder(QWidget *from, const QString &key, const QString &title, const ScreenTheme &theme);

} // namespace oz
