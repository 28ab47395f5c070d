/*
 * Builds a framed 28-pixel square button with a close icon and runs the caller's handler on each
 * click, leaving it to that handler to do the closing.
 */
#include "components/form_kit/dialog_close_button.h"

#include "core/theme/theme_tokens.h"

namespace oz {

RoleButton *dialogCloseButton(std::function<void()> onTap, ScreenTheme theme, QWidget *parent)
{
    RoleButton *button = iconSquareButton<IconSquare{.side = 28, .radius = 7, .iconSide = 13, .ink = colours::kInkFaint,
                                                     .litInk = colours::kInkSoft, .litFill = colours::kSurfaceMuted,
                                                     .frame = colours::kBorder}>(QStringLiteral("dialogCloseButton"), FormIcon::Close,
                                                                                 std::move(theme), parent);
    button->setFocusPolicy(Qt::StrongFocus);
    // The handler is moved into the connection, so it lives no longer than the button. An empty
    // one makes a click do nothing.
    QObject::connect(button, &QAbstractButton::clicked, button, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    return button;
}

} // namespace oz
