#include "components/form_kit/dialog_close_button.h"

#include "core/theme/theme_tokens.h"

namespace oz {

DialogCloseButton::DialogCloseButton(std::function<void()> onTap, ScreenTheme theme, QWidget *parent)
    : IconButton(QStringLiteral("dialogCloseButton"), FormIcon::Close,
                 {.side = 28, .radius = 7, .iconSide = 13, .iconColour = colours::kInkFaint,
                  .hoverIconColour = colours::kInkSoft, .border = colours::kBorder, .hoverFill = colours::kSurfaceMuted},
                 std::move(theme), parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

} // namespace oz
