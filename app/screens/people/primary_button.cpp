/*
 * Builds a RoleButton in the primary role from a parameter struct, either small or full width at a
 * fixed height, and passes its clicks on to the given callback.
 */
#include "screens/people/primary_button.h"

namespace oz::people {
namespace {

constexpr int kFullPrimaryHeight = 36;

} // namespace

RoleButton *primaryButton(PrimaryButtonParams params, const ScreenTheme &theme, QWidget *parent)
{
    auto *button = new RoleButton(params.objectName, params.label, ButtonRole::primary, theme, parent);
    button->setKitIcon(params.icon);
    button->setDisabledLook(DisabledLook::translucent);
    if (params.compact) {
        button->setButtonSize(ButtonSize::small);
    } else {
        button->setFullWidth(true);
        button->setFixedHeight(kFullPrimaryHeight);
    }
    button->setEnabled(!params.disabled);
    // An empty onTap is skipped, since calling an empty std::function throws.
    QObject::connect(button, &QAbstractButton::clicked, button, [onTap = std::move(params.onTap)] {
        if (onTap)
            onTap();
    });
    return button;
}

} // namespace oz::people
