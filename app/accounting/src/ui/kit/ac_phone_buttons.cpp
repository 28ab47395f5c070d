#include "accounting/src/ui/kit/ac_phone_buttons.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "core/theme/accounting_tokens.h"

namespace oz::accounting {
namespace {

constexpr int kPhoneIconSide = 20;

// The link (the text role) and the wide action (the tonal one).
ButtonMetrics phoneButtonMetrics(ButtonRole role, ButtonSize)
{
    if (role == ButtonRole::tonal)
        return {48, 10, 0, kPhoneIconSide, 8, type::ac::phoneAction()};
    return {40, 0, 0, kPhoneIconSide, 2, type::ac::phoneLink()};
}

ButtonLook phoneButtonLook(ButtonRole role, ButtonStyle::State state)
{
    ButtonLook look;
    if (role == ButtonRole::tonal)
        look.fill = state.enabled && state.hovered ? AcColors::blue100() : AcColors::blue50();
    else
        look.fill = Qt::transparent;
    look.ink = AcColors::blue();
    look.iconInk = look.ink;
    return look;
}

// The books' button in motion, spinner and focus ring, in the phone's sizes.
const ButtonStyle &phoneStyle()
{
    static const ButtonStyle style = acButtonStyleWith(&phoneButtonMetrics, &phoneButtonLook);
    return style;
}

RoleButton *phoneButton(const QString &label, ButtonRole role, AcIcon icon, std::function<void()> onTap, QWidget *parent)
{
    RoleButton *button = acButton(label, role, std::move(onTap), parent);
    button->setStyle(&phoneStyle());
    button->setKitIcon(acKitIcon(icon));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

RoleButton *acPhoneLink(const QString &label, AcIcon icon, std::function<void()> onTap, QWidget *parent)
{
    RoleButton *link = phoneButton(label, ButtonRole::text, icon, std::move(onTap), parent);
    // The choice's placement: from the left edge, as the phone's back links stand.
    link->setButtonSize(ButtonSize::choice);
    link->setFullWidth(false);
    return link;
}

RoleButton *acPhoneWideButton(const QString &label, AcIcon icon, std::function<void()> onTap, QWidget *parent)
{
    RoleButton *button = phoneButton(label, ButtonRole::tonal, icon, std::move(onTap), parent);
    button->setFullWidth(true);
    return button;
}

} // namespace oz::accounting
