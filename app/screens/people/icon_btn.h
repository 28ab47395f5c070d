#pragma once
// A small slate icon in a square that fills lightly under the pointer or the keyboard's focus,
// with a tooltip: the panel's close and copy buttons (the kit's button in this look) and,
// painted inside rows and cards, their edit buttons.
#include "components/app_icon.h"
#include "components/role_button.h"
#include "components/screen_theme.h"

#include <functional>
#include <variant>

namespace oz::people {

// One of the application's icons, or a line drawing on its grid (components/app_icon).
using IconGlyph = std::variant<AppIcon, const char *>;

inline constexpr int kIconBtnSide = 28;

// Paints the button in `square` as it looks `hovered`, at `opacity` (a fading edit button).
void paintIconBtn(QPainter &painter, const QRectF &square, const IconGlyph &glyph, bool hovered, qreal opacity,
                  const ScreenTheme &theme);

[[nodiscard]] RoleButton *iconBtn(const QString &objectName, IconGlyph glyph, const QString &tooltip, std::function<void()> onTap,
                                  ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

} // namespace oz::people
