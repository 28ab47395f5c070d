/*
 * Builds a RoleButton and swaps its look for one shared style, whose colours come from the theme
 * handed over with the button's state each time the look is asked for.
 */
#include "components/form_kit/dialog_ghost_button.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>

#include <chrono>

namespace oz {
namespace {

// The label's line and ten points above and below it.
ButtonMetrics ghostMetrics(ButtonRole, ButtonSize)
{
    const QFont font = AppFonts::ui(13, 500);
    return {QFontMetrics(font).height() + 2 * space::k10, radius::k8, space::k16, 0, 0, font};
}

ButtonLook ghostLook(ButtonRole, ButtonStyle::State state)
{
    const QColor hover = state.theme(colours::kSurfaceMuted);
    ButtonLook look;
    // The idle fill is the hover colour at zero opacity, so that going from one to the other
    // changes only the opacity and not the hue.
    look.fill = state.hovered || state.pressed ? hover : faded(hover, 0);
    look.frame = state.theme(state.focused ? colours::kPrimary : colours::kBorder);
    look.ink = state.theme(colours::kInkMuted);
    look.iconInk = look.ink;
    return look;
}

// The outline shows the focus.
QColor noRing()
{
    return Qt::transparent;
}

const ButtonStyle &ghostStyle()
{
    static const ButtonStyle style = idleStyle(&ghostMetrics, &ghostLook, &noRing, std::chrono::milliseconds(120));
    return style;
}

} // namespace

RoleButton *dialogGhostButton(const QString &label, std::function<void()> onTap, ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(QStringLiteral("dialogGhostButton"), label, ButtonRole::quiet, std::move(theme), parent);
    button->setStyle(&ghostStyle());
    button->setFullWidth(true);
    QObject::connect(button, &QAbstractButton::clicked, button, [onTap = std::move(onTap)] {
        // Calling an empty std::function throws, so a button without an action ignores the click.
        if (onTap)
            onTap();
    });
    return button;
}

} // namespace oz
