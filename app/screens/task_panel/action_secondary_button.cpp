/*
 * Makes the outlined button and switches it between a square with an icon and a wider labelled
 * form. The maker ends in the square form by calling the same function that later changes the
 * label, so width and accessible name are set in one place.
 */
#include "screens/task_panel/action_secondary_button.h"

#include "components/delayed_tool_tip.h"
#include "core/theme/app_fonts.h"
#include "components/focus_rings.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/action_primary_button.h"

#include <chrono>

namespace oz {
namespace {

constexpr int kSecondaryIcon = 16;

ButtonMetrics secondaryMetrics(ButtonRole, ButtonSize)
{
    return {kActionButtonHeight, radius::k8, space::k12, kSecondaryIcon, space::k6, AppFonts::ui(12.5, 700)};
}

ButtonLook secondaryLook(ButtonRole, ButtonStyle::State state)
{
    const bool lit = state.hovered || state.pressed;
    ButtonLook look;
    look.frame = state.theme(lit ? colours::kBorderStrong : colours::kBorder);
    look.fill = state.theme(lit ? colours::kPage : colours::kSurface);
    // Disabled is tested first, so the ink stays faint even when hover or press lights the frame
    // and fill.
    look.ink = !state.enabled ? state.theme(colours::kInkFaint) : state.theme(lit ? colours::kInk : colours::kInkMuted);
    look.iconInk = look.ink;
    return look;
}

const ButtonStyle &secondaryStyle()
{
    static const ButtonStyle style = idleStyle(&secondaryMetrics, &secondaryLook, &focusRingOnSurface, std::chrono::milliseconds(120));
    return style;
}

} // namespace

RoleButton *actionSecondaryButton(const QString &objectName, PanelIcon icon, const QString &tooltip, ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(objectName, QString(), ButtonRole::outlined, std::move(theme), parent);
    button->setStyle(&secondaryStyle());
    button->setKitIcon(panelKitIcon(icon));
    // The tooltip must be set before showSecondaryLabel runs, which reads it back as the
    // accessible name of a button without a label.
    button->setToolTip(tooltip);
    new DelayedToolTip(button, std::chrono::milliseconds(400));
    showSecondaryLabel(button, std::nullopt);
    return button;
}

void showSecondaryLabel(RoleButton *button, const std::optional<QString> &label)
{
    button->setLabel(label.value_or(QString()));
    button->setAccessibleName(label.value_or(button->toolTip()));
    // setFixedWidth pins both the minimum and the maximum width, so the labelled form has to lift
    // both or the button would stay 38 wide. An empty string still counts as a label here;
    // std::nullopt is what asks for the square.
    if (label) {
        button->setMinimumWidth(0);
        button->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        button->setFixedWidth(kActionButtonHeight);
    }
}

} // namespace oz
