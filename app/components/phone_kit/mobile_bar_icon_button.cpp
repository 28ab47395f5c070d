#include "components/phone_kit/mobile_bar_icon_button.h"

#include "components/phone_kit/mobile_tokens.h"
#include "components/phone_kit/phone_look.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"

namespace oz {
namespace {

constexpr int kAppleTapSide = 36;
constexpr int kMaterialSide = 40;
constexpr int kProminentRoom = 4; // each side of a prominent Material action
constexpr qreal kApplePressedInk = 0.4;

ButtonMetrics appleBarMetrics(ButtonRole, ButtonSize)
{
    return {kAppleTapSide, 0, 0, 0, 0, QFont()};
}

ButtonMetrics materialBarMetrics(ButtonRole, ButtonSize)
{
    return {kMaterialSide, 0, 0, 0, 0, QFont()};
}

// The accent on no fill, fainter while pressed.
ButtonLook appleBarLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    look.fill = Qt::transparent;
    const QColor accent = state.theme(MobileTokens::accent);
    look.ink = state.pressed ? faded(accent, kApplePressedInk) : accent;
    look.iconInk = look.ink;
    return look;
}

// White on the accent when prominent (white in both looks: read untoned), else slate on a muted
// circle under the pointer.
ButtonLook materialBarLook(ButtonRole role, ButtonStyle::State state)
{
    const bool lit = state.hovered || state.pressed;
    ButtonLook look;
    if (role == ButtonRole::primary) {
        look.fill = state.theme(lit ? colours::kPrimaryHover : MobileTokens::accent);
        look.ink = QColor::fromRgba(colours::kOnPrimary);
    } else {
        look.fill = lit ? state.theme(colours::kSurfaceMuted) : QColor(Qt::transparent);
        look.ink = state.theme(MobileTokens::materialIcon);
    }
    look.iconInk = look.ink;
    return look;
}

const ButtonStyle &appleBarStyle()
{
    static const ButtonStyle style = instantIconStyle(&appleBarMetrics, &appleBarLook);
    return style;
}

const ButtonStyle &materialBarStyle()
{
    static const ButtonStyle style = instantIconStyle(&materialBarMetrics, &materialBarLook);
    return style;
}

// The circle in the middle of a wider tap area.
const ButtonStyle &materialProminentBarStyle()
{
    static const ButtonStyle style = [] {
        ButtonStyle made = instantIconStyle(&materialBarMetrics, &materialBarLook);
        made.bodyInset = QMarginsF(kProminentRoom, 0, kProminentRoom, 0);
        return made;
    }();
    return style;
}

} // namespace

RoleButton *mobileBarIconButton(MobileBarIcon icon, ScreenTheme theme, QWidget *parent)
{
    const PhoneLook look = phoneLook();
    const bool apple = look == PhoneLook::apple;
    auto *button = new RoleButton(QStringLiteral("mobileBarAction"), apple ? icon.appleIcon : icon.materialIcon,
                                  icon.prominent ? ButtonRole::primary : ButtonRole::ghost, std::move(theme), parent);
    button->setStyle(apple ? &appleBarStyle() : icon.prominent ? &materialProminentBarStyle() : &materialBarStyle());
    button->setRound(true);
    // The icon is a glyph of the platform's symbol type.
    button->setLabelFont(AppFonts::ui(apple ? (icon.prominent ? 28 : 24) : 22, 500));
    button->setAccessibleName(icon.tooltip);
    // The Apple look shows no label, not even as a tooltip.
    if (!apple)
        button->setToolTip(icon.tooltip);
    button->setFocusPolicy(Qt::TabFocus);
    if (apple)
        button->setFixedSize(kAppleTapSide, kAppleTapSide);
    else
        button->setFixedSize(kMaterialSide + (icon.prominent ? 2 * kProminentRoom : 0), kMaterialSide);
    QObject::connect(button, &QAbstractButton::clicked, button, [onPressed = std::move(icon.onPressed)] {
        if (onPressed)
            onPressed();
    });
    return button;
}

} // namespace oz
