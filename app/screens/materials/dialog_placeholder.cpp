/*
 * Looks up the navigator first and builds the placeholder only once there is one, so a widget
 * outside any navigator gets no dialog and leaves no unparented widget behind.
 */
#include "screens/materials/dialog_placeholder.h"

#include "components/screen_placeholder.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/navigator.h>

namespace oz {

void openDialogPlaceholder(QWidget *from, const QString &key, const QString &title, const ScreenTheme &theme)
{
    tk::Navigator *navigator = tk::Navigator::of(from);
    if (!navigator)
        return;
    auto *placeholder = new ScreenPlaceholder(title, theme);
    placeholder->setObjectName(key);
    placeholder->setMinimumSize(360, 240);
    (void)navigator->showDialog(placeholder, {.name = key, .barrier = {.color = QColor::fromRgba(colours::elevation::kBarrier)}});
}

} // namespace oz
