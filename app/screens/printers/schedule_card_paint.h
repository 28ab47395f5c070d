#pragma once
// The painted pieces the print scheduler's two cards share: a badge of a colour on that colour
// at 10 %, the card's ground and border, and a small line icon beside a text.
#include "components/screen_theme.h"

#include <QRectF>
#include <QString>

class QColor;
class QFont;
class QPainter;

namespace oz {

inline constexpr int kScheduleBadgeHeight = 24;
inline constexpr int kScheduleCardPadding = 16;
inline constexpr int kScheduleCardMaxWidth = 760;

// The card's room inside a row of the list: the row's width less the list's margins, at most
// kScheduleCardMaxWidth wide and centred, less the gap below it.
[[nodiscard]] QRectF scheduleCardRect(const QRect &row, int gapBelow);
// A badge at `topLeft` with an optional icon before the text; answers its width.
qreal paintScheduleBadge(QPainter &painter, QPointF topLeft, const QString &text, const QColor &colour,
                         const char *icon = nullptr);
// An icon of 14 points and the text after it, on the row's middle line; answers the width taken.
qreal paintIconText(QPainter &painter, QPointF leftMiddle, const char *icon, const QColor &iconColour, const QString &text,
                    qreal maxWidth);
// The text's width in the painter's font, as paintIconText takes it with an icon.
[[nodiscard]] qreal iconTextWidth(const QFont &font, const QString &text);

} // namespace oz
