#pragma once
// The looks that the people tables' rows and the people grids' cards share, whatever record
// they show. A row is white with a faint line below; hovered, pale with lines above and below;
// selected, pale blue with a blue edge at its left. A card is rounded 12 with the small shadow,
// white with a slate line; hovered, a darker line; selected, pale blue with a half-blue line.
// Each look is eased: `hover` and `selected` run from 0 to 1.
#include "components/screen_theme.h"

#include <QRect>

class QPainter;

namespace oz::people {

inline constexpr int kCardPadding = 14;
inline constexpr int kCardRadius = 12;
inline constexpr int kCardGap = 14; // between two cards

void paintRowFrame(QPainter &painter, const QRect &row, qreal hover, qreal selected, const ScreenTheme &theme);
void paintCardFrame(QPainter &painter, const QRect &card, qreal hover, qreal selected, const ScreenTheme &theme);

// The card inside a grid cell: the cell less half the gap all round.
[[nodiscard]] QRect cardInCell(const QRect &cell);
// A card's edit button: centred on the line of an avatar `avatar` high, its icon's edge on the
// card's padding.
[[nodiscard]] QRect cardEditButtonIn(const QRect &card, int avatar);

} // namespace oz::people
