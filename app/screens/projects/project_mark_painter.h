#pragma once
// Paints the displays that the table's rows and the grid's cards share (project_looks.h): the
// progress bar with its count, the priority pill, the due chip, the status label and the
// 26-point icon actions. Each takes the box it is placed in and the theme that tones it.
#include "components/screen_theme.h"
#include "screens/projects/project_looks.h"

#include <QRectF>

class QPainter;

namespace oz {

inline constexpr int kIconActionSide = 26;

// The bar fills what the count leaves of `box`.
void paintProgress(QPainter &painter, const QRectF &box, const ProgressLook &look, const ScreenTheme &theme);
// The pill's box, its left edge and middle at `leftMiddle`.
[[nodiscard]] QRectF pillBox(const QPointF &leftMiddle, const PillLook &look);
void paintPill(QPainter &painter, const QRectF &box, const PillLook &look, const ScreenTheme &theme);
[[nodiscard]] QRectF dueChipBox(const QPointF &leftMiddle, const DueChipLook &look);
void paintDueChip(QPainter &painter, const QRectF &box, const DueChipLook &look, const ScreenTheme &theme);
// A light grey "–" at the left (or right) of `box`, for a missing value.
void paintNoValue(QPainter &painter, const QRectF &box, const ScreenTheme &theme, bool alignRight = false);
// The dot and the status, cut with an ellipsis; from the right edge when `alignRight`.
void paintStatusLabel(QPainter &painter, const QRectF &box, const StatusLook &look, const ScreenTheme &theme,
                      bool alignRight = false);

// A section's label: the push-pin and "Pinned", or the folder and "All projects", then a pill
// with its number of projects, at the left of `box` and in its middle.
void paintSectionLabel(QPainter &painter, const QRectF &box, bool pinnedSection, int count, const ScreenTheme &theme);

struct IconActionLook {
    bool hovered = false;
    bool active = false; // blue: a pinned project's pin
};
// The highlight under the pointer, then the icon that `paintIcon` draws into the box it is given
// in the colour it is given.
template<typename PaintIcon>
void paintIconAction(QPainter &painter, const QRectF &box, const IconActionLook &look, const ScreenTheme &theme,
                     PaintIcon paintIcon);
void paintIconActionGround(QPainter &painter, const QRectF &box, const IconActionLook &look, const ScreenTheme &theme);
[[nodiscard]] QColor iconActionInk(const IconActionLook &look, const ScreenTheme &theme);

template<typename PaintIcon>
void paintIconAction(QPainter &painter, const QRectF &box, const IconActionLook &look, const ScreenTheme &theme,
                     PaintIcon paintIcon)
{
    paintIconActionGround(painter, box, look, theme);
    paintIcon(box.adjusted(5, 5, -5, -5), iconActionInk(look, theme));
}

} // namespace oz
