/*
 * Builds the inbox's icon button from the shared RoleButton by giving it a style of its own. The
 * style joins a function for the measures with one for the colours, and both ignore the role and
 * size they are passed.
 */
#include "screens/shell/inbox/inbox_header_button.h"

#include "components/focus_rings.h"
#include "core/theme/theme_tokens.h"

#include <chrono>

namespace oz {
namespace {

constexpr int kInboxIconSide = 16;

ButtonMetrics inboxHeaderMetrics(ButtonRole, ButtonSize)
{
    return {kInboxHeaderButtonSide, radius::k8, 0, kInboxIconSide, 0, QFont()};
}

// Untoned: the inbox's own colours.
ButtonLook inboxHeaderLook(ButtonRole, ButtonStyle::State state)
{
    const QColor muted = QColor::fromRgba(colours::kSurfaceMuted);
    ButtonLook look;
    // At rest the fill is the same grey with no opacity, so easing changes how strong it is and
    // not its hue.
    look.fill = state.hovered ? muted : faded(muted, 0);
    look.ink = QColor::fromRgba(state.hovered ? colours::kInkSoft : colours::kInkFaint);
    look.iconInk = look.ink;
    return look;
}

const ButtonStyle &inboxHeaderStyle()
{
    // Built on first use and kept until the program ends, so the address handed to setStyle stays
    // valid for every button.
    static const ButtonStyle style = idleStyle(&inboxHeaderMetrics, &inboxHeaderLook, &focusRingAccent, std::chrono::milliseconds(120));
    return style;
}

} // namespace

RoleButton *inboxHeaderButton(const char *icon, const QString &tooltip, QWidget *parent)
{
    auto *button = new RoleButton(QString(), QString(), ButtonRole::ghost, ScreenTheme(), parent);
    button->setStyle(&inboxHeaderStyle());
    button->setKitIcon(LineDrawing{icon});
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    // The Tab key reaches the button, but a click does not take the focus from where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setFixedSize(kInboxHeaderButtonSide, kInboxHeaderButtonSide);
    return button;
}

} // namespace oz
