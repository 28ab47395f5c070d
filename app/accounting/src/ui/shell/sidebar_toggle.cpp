/*
 * Makes the pane's collapse button and switches its glow. Both functions start from the same look,
 * so a toggle made by one can be recoloured by the other.
 */
#include "accounting/src/ui/shell/sidebar_toggle.h"

#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "core/theme/accounting_tokens.h"

namespace oz::accounting {
namespace {

constexpr AcDarkIconLook kToggleLook{.iconSide = 17, .iconOpacity = 0.4, .hoverOpacity = 0.9};
constexpr qreal kGlowFrameOpacity = 0.8;

// Entry 0 is the light colour and entry 1 the dark one. The opacity replaces any alpha the colours
// had: 0.8 gives an alpha of 204 out of 255.
ButtonColours::Pair pairAtOpacity(const QRgb (&pair)[2], qreal opacity)
{
    QColor light = QColor::fromRgba(pair[0]);
    QColor dark = QColor::fromRgba(pair[1]);
    light.setAlphaF(opacity);
    dark.setAlphaF(opacity);
    return {light.rgba(), dark.rgba()};
}

} // namespace

RoleButton *sidebarToggle(bool collapsedPane, std::function<void()> onTap, QWidget *parent)
{
    const QString label = collapsedPane ? QStringLiteral("Expand sidebar") : QStringLiteral("Collapse sidebar");
    RoleButton *toggle = acDarkIconButton(collapsedPane ? AcIcon::chevronsRight : AcIcon::chevronsLeft, label, kToggleLook,
                                          std::move(onTap), parent);
    toggle->setObjectName(QStringLiteral("acSidebarToggle"));
    return toggle;
}

void setSidebarToggleGlowing(RoleButton *toggle, bool glowing)
{
    // Starts from the resting colours at each call, so passing false undoes an earlier glow
    // without remembering it.
    ButtonColours colours = acDarkIconColours(kToggleLook);
    if (glowing) {
        colours.fill = *colours.hoverFill;
        colours.ink = *colours.hoverInk;
        colours.frame = pairAtOpacity(colours::ac::kBlue, kGlowFrameOpacity);
    }
    toggle->setColours(colours);
}

} // namespace oz::accounting
