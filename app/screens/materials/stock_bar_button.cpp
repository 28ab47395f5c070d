/*
 * Builds the title bars' round icon buttons on one shared style, whose size and colours come from
 * two functions that ignore the button's role and size.
 */
#include "screens/materials/stock_bar_button.h"

#include "core/theme/theme_tokens.h"

namespace oz {
namespace {

constexpr int kDrawingSide = 20;

ButtonMetrics stockBarMetrics(ButtonRole, ButtonSize)
{
    return {kStockBarButtonSide, kStockBarButtonSide / 2, 0, kDrawingSide, 0, QFont()};
}

ButtonLook stockBarLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    // Hover, press and keyboard focus share one fill; at rest the bar behind shows through.
    look.fill = state.hovered || state.pressed || state.focused ? state.theme(colours::kSurfaceMuted) : QColor(Qt::transparent);
    // The accent is looked up in the theme like the default ink, so it must be a theme colour
    // token.
    look.ink = state.theme(state.accent.value_or(colours::kInk));
    look.iconInk = look.ink;
    return look;
}

// It lights for the keyboard's focus instead of a ring.
const ButtonStyle &stockBarStyle()
{
    // Static because the buttons are given its address: it has to outlive them all.
    static const ButtonStyle style = instantIconStyle(&stockBarMetrics, &stockBarLook);
    return style;
}

} // namespace

RoleButton *stockBarButton(const QString &objectName, const char *drawing, const QString &toolTip, std::function<void()> onTap,
                           ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(objectName, QString(), ButtonRole::ghost, std::move(theme), parent);
    button->setStyle(&stockBarStyle());
    button->setKitIcon(LineDrawing{drawing});
    button->setRound(true);
    button->setIconSide(kDrawingSide);
    button->setToolTip(toolTip);
    // The button has no text, so the tooltip also names it for screen readers.
    button->setAccessibleName(toolTip);
    button->setFixedSize(kStockBarButtonSide, kStockBarButtonSide);
    button->setOnPressed(std::move(onTap));
    return button;
}

} // namespace oz
