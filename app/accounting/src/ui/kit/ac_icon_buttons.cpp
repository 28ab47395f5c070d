/*
 * Builds two kinds of label-free icon button out of the shared RoleButton. The inline kind swaps
 * in its own style, made of a metrics function with no padding and a look function that asks
 * AcColors for its colours. The dark kind keeps the ghost role and is handed a set of whites that
 * differ only in opacity. Both fix their size here and leave the icon, the tooltip and the name to
 * setIconAndName.
 */
#include "accounting/src/ui/kit/ac_icon_buttons.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"

namespace oz::accounting {
namespace {

constexpr int kDarkIconSide = 30;

// Only the icon counts: the button is as large as it is made.
ButtonMetrics inlineMetrics(ButtonRole, ButtonSize)
{
    return {0, 0, 0, 0, 0, QFont()};
}

ButtonLook inlineLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    look.fill = state.enabled && state.hovered ? AcColors::slate100() : QColor(Qt::transparent);
    look.ink = AcColors::slate400();
    look.iconInk = look.ink;
    return look;
}

// The books' button in motion and spinner, with the field's look: no frame.
const ButtonStyle &inlineStyle()
{
    // Callers pass the address of this style on, so it has to outlive the call; one static serves
    // all inline buttons.
    static const ButtonStyle style = acButtonStyleWith(&inlineMetrics, &inlineLook);
    return style;
}

ButtonColours::Pair whitePair(qreal opacity)
{
    // rgba() keeps the opacity, which rgb() would drop. Both halves of the pair get the same
    // white.
    const QRgb value = acWhite(opacity).rgba();
    return {value, value};
}

} // namespace

RoleButton *acInlineIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap, int iconSide, int padding,
                               QWidget *parent)
{
    RoleButton *button = acButton(QString(), ButtonRole::quiet, std::move(onTap), parent);
    button->setObjectName(QStringLiteral("acInlineIconButton"));
    button->setStyle(&inlineStyle());
    button->setRound(true);
    button->setIconSide(iconSide);
    button->setFocusPolicy(Qt::NoFocus);
    // The defaults give 15 + 2 * 3 = 21 points a side.
    button->setFixedSize(iconSide + 2 * padding, iconSide + 2 * padding);
    setIconAndName(button, icon, tooltip);
    return button;
}

ButtonColours acDarkIconColours(AcDarkIconLook look, qreal ground)
{
    // With the default look the ink stays at 0.85 and only the ground changes under the pointer,
    // from 0 to `ground`.
    return {.fill = whitePair(0),
            .ink = whitePair(look.iconOpacity),
            .hoverFill = whitePair(ground),
            .hoverInk = whitePair(look.hoverOpacity.value_or(look.iconOpacity))};
}

RoleButton *acDarkIconButton(AcIcon icon, const QString &tooltip, AcDarkIconLook look, std::function<void()> onTap,
                             QWidget *parent)
{
    auto *button = new RoleButton(QString(), QString(), ButtonRole::ghost, ScreenTheme::current(), parent);
    button->setColours(acDarkIconColours(look));
    button->setIconSide(look.iconSide);
    button->setFocusPolicy(Qt::TabFocus);
    button->setFixedSize(kDarkIconSide, kDarkIconSide);
    button->setOnPressed(std::move(onTap));
    setIconAndName(button, icon, tooltip);
    return button;
}

} // namespace oz::accounting
