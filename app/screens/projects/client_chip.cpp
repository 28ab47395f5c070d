/*
 * Builds a small tonal button that carries the client's name twice, as its label and in the
 * tooltip that says what a press does.
 */
#include "screens/projects/client_chip.h"

#include "components/form_kit/form_icon.h"
#include "components/role_button.h"

namespace oz {

RoleButton *clientChip(const QString &objectName, const QString &clientName, const ScreenTheme &theme, QWidget *parent)
{
    auto *chip = new RoleButton(objectName, clientName, ButtonRole::tonal, theme, parent);
    chip->setButtonSize(ButtonSize::small);
    chip->setKitIcon(FormIcon::Close);
    chip->setToolTip(QStringLiteral("Remove %1").arg(clientName));
    return chip;
}

} // namespace oz
