/*
 * Makes a square icon button that shares one style, with its colours chosen from the hover state
 * alone.
 */
#include "screens/task_panel/delete_button.h"

#include "core/theme/theme_tokens.h"

namespace oz {
namespace {

constexpr int kDeleteSide = 28;

ButtonMetrics deleteMetrics(ButtonRole, ButtonSize)
{
    // There is no text to set, so the font is a default one and the padding and gap are zero.
    return {kDeleteSide, radius::k6, 0, 18, 0, QFont()};
}

ButtonLook deleteLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    look.fill = state.hovered ? state.theme(colours::kDangerSoft) : QColor(Qt::transparent);
    look.ink = state.theme(state.hovered ? colours::kDanger : colours::kInkMuted);
    look.iconInk = look.ink;
    return look;
}

// No ring and no easing: the bin reddens at once under the pointer.
const ButtonStyle &deleteStyle()
{
    // Static because buttons keep using it through the pointer handed to setStyle.
    static const ButtonStyle style = instantIconStyle(&deleteMetrics, &deleteLook);
    return style;
}

} // namespace

RoleButton *deleteTaskButton(ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(QStringLiteral("deleteTaskButton"), QString(), ButtonRole::ghost, std::move(theme), parent);
    button->setStyle(&deleteStyle());
    button->setKitIcon(AppIcon::Delete);
    // The label is empty, so the accessible name and the tooltip are what put the bin into words.
    button->setAccessibleName(QStringLiteral("Delete task"));
    button->setToolTip(QStringLiteral("Delete task"));
    button->setFixedSize(kDeleteSide, kDeleteSide);
    return button;
}

} // namespace oz
