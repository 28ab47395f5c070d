/*
 * Makes a RoleButton with a look of its own by giving it a custom style. The two callbacks ignore
 * the role and size they are handed, so the measurements are fixed and the colours follow only the
 * theme and the pointer state.
 */
#include "screens/materials/stock_scan_button.h"

#include "core/theme/theme_tokens.h"
#include "screens/materials/stock_icons.h"

namespace oz {
namespace {

constexpr int kViewfinderSide = 30;

ButtonMetrics stockScanMetrics(ButtonRole, ButtonSize)
{
    return {kStockScanButtonSide, radius::k12, 0, kViewfinderSide, 0, QFont()};
}

ButtonLook stockScanLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    look.fill = state.theme(state.hovered || state.pressed ? colours::kPrimaryHover : colours::kPrimary);
    look.ink = QColor::fromRgba(colours::kOnPrimary);
    look.iconInk = look.ink;
    return look;
}

const ButtonStyle &stockScanStyle()
{
    // One style is built at first use and shared by these buttons. They are given its address, so
    // it has to outlive them, which a static does.
    static const ButtonStyle style = instantIconStyle(&stockScanMetrics, &stockScanLook);
    return style;
}

} // namespace

RoleButton *stockScanButton(const QString &objectName, const QString &toolTip, ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(objectName, QString(), ButtonRole::primary, std::move(theme), parent);
    button->setStyle(&stockScanStyle());
    button->setKitIcon(LineDrawing{stockIcons::kBarcodeScan});
    button->setToolTip(toolTip);
    // The button has no text, so the tooltip also serves as its name for screen readers.
    button->setAccessibleName(toolTip);
    button->setFixedSize(kStockScanButtonSide, kStockScanButtonSide);
    return button;
}

} // namespace oz
