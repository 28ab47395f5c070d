#pragma once
// The small squares that are only an icon: the month arrows of the calendar, the clear and
// calendar buttons inside a date field, the close button of dialogs and panels, a row's remove
// cross. Each is the kit's button in the look its IconSquare gives: under the pointer or the
// keyboard's focus the square fills, eased in from nothing over 120 ms, and the icon may
// darken; the keyboard's focus draws the primary ring. The colours are tokens, toned through
// the button's theme; an accent given to the button is the icon's colour instead of `ink`.
//
//   auto *close = iconSquareButton<IconSquare{.side = 26, .radius = 6, .iconSide = 14,
//                                             .ink = colours::kInkMuted, .litFill = colours::kSurfaceMuted}>(
//       QStringLiteral("closeColumnPicker"), FormIcon::Close, m_theme);
#include "components/focus_rings.h"
#include "components/role_button.h"

#include <chrono>

namespace oz {

struct IconSquare {
    int side;
    int radius;
    int iconSide;
    QRgb ink;         // the icon at rest
    QRgb litInk = 0;  // the icon while lit; 0: as at rest
    QRgb litFill = 0; // the square while lit
    QRgb frame = 0;   // a one-point outline, at rest and lit; 0: none
};

template<IconSquare Square>
ButtonMetrics iconSquareMetrics(ButtonRole, ButtonSize)
{
    return {Square.side, Square.radius, 0, Square.iconSide, 0, QFont()};
}

template<IconSquare Square>
ButtonLook iconSquareLook(ButtonRole, ButtonStyle::State state)
{
    const bool lit = state.hovered || state.pressed || state.focused;
    ButtonLook look;
    // Eased from the same colour, clear, so that it fades in rather than through grey.
    look.fill = lit ? state.theme(Square.litFill) : faded(state.theme(Square.litFill), 0);
    look.ink = state.theme(state.accent.value_or(lit && Square.litInk ? Square.litInk : Square.ink));
    look.iconInk = look.ink;
    look.frame = Square.frame ? state.theme(Square.frame) : QColor();
    return look;
}

template<IconSquare Square>
const ButtonStyle &iconSquareStyle()
{
    static const ButtonStyle style =
        idleStyle(&iconSquareMetrics<Square>, &iconSquareLook<Square>, &focusRingAccent, std::chrono::milliseconds(120));
    return style;
}

// A square that takes no focus (the dialogs' close button takes it itself) and shows a hand.
template<IconSquare Square>
RoleButton *iconSquareButton(const QString &objectName, FormIcon icon, ScreenTheme theme, QWidget *parent = nullptr)
{
    auto *button = new RoleButton(objectName, QString(), ButtonRole::ghost, std::move(theme), parent);
    button->setStyle(&iconSquareStyle<Square>());
    button->setKitIcon(icon);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(Square.side, Square.side);
    return button;
}

} // namespace oz
