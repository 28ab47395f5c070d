/*
 * Builds a ghost RoleButton and points it at one shared style, whose sizes and colours come from
 * two small functions. The caller places the strip and connects its click.
 */
#include "screens/task_panel/card_footer_action.h"

#include "core/theme/app_fonts.h"
#include "components/focus_rings.h"
#include "core/theme/theme_tokens.h"

#include <chrono>

namespace oz {
namespace {

constexpr int kFooterActionIcon = 16;
constexpr int kCardCorner = radius::k12;

ButtonMetrics footerActionMetrics(ButtonRole, ButtonSize)
{
    return {kCardFooterActionHeight, kCardCorner, space::k16, kFooterActionIcon, space::k8, AppFonts::ui(12.5, 600)};
}

ButtonLook footerActionLook(ButtonRole, ButtonStyle::State state)
{
    // A press lights the strip even when no hover is reported, as can happen with a tap on a touch
    // screen.
    const bool lit = state.hovered || state.pressed;
    ButtonLook look;
    look.fill = state.theme(lit ? colours::kPage : colours::kSurface);
    look.ink = state.theme(lit ? colours::kPrimary : colours::kInkMuted);
    look.iconInk = look.ink;
    return look;
}

const ButtonStyle &footerActionStyle()
{
    // Built on first use and kept until the program ends, because buttons are given its address.
    // The 40-point strip gets a body 52 points tall, its upper corners hidden above the strip.
    static const ButtonStyle style = [] {
        ButtonStyle made = idleStyle(&footerActionMetrics, &footerActionLook, &focusRingOnSurface, std::chrono::milliseconds(140));
        // Rounded below only: the body reaches a corner's height above the strip, where the
        // card's body lies.
        made.bodyInset = QMarginsF(0, -kCardCorner, 0, 0);
        return made;
    }();
    return style;
}

} // namespace

RoleButton *cardFooterAction(PanelIcon icon, const QString &label, ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(QStringLiteral("cardFooterAction"), label, ButtonRole::ghost, std::move(theme), parent);
    button->setStyle(&footerActionStyle());
    button->setKitIcon(panelKitIcon(icon));
    button->setFullWidth(true);
    // The same constant as in the metrics, so the laid-out height and the drawn one agree.
    button->setFixedHeight(kCardFooterActionHeight);
    return button;
}

} // namespace oz
