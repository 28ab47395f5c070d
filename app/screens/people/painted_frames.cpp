/*
 * Paints the shared row and card backgrounds and works out where a card and its edit button sit.
 * Both painters blend theme colours by the hover and selected shares, with selection gradually
 * pushing the hover look out. They draw backgrounds, so a caller paints its content afterwards.
 */
#include "screens/people/painted_frames.h"

#include "components/form_kit/colour_transition.h"
#include "core/theme/theme_tokens.h"
#include "screens/people/icon_btn.h"
#include "screens/people/people_tokens.h"

#include <QPainter>

namespace oz::people {
namespace {

constexpr qreal kRowFrameLine = 0.85;
constexpr qreal kRowSelectedEdge = 2.75;

} // namespace

void paintRowFrame(QPainter &painter, const QRect &row, qreal hover, qreal selected, const ScreenTheme &theme)
{
    const T t(theme);
    // Selection outweighs hover: with hover 1 and selected 0.25 the hover look counts for 0.75,
    // and a fully selected row shows none of it.
    const qreal hovered = hover * (1 - selected);
    painter.fillRect(row, mixedColour(mixedColour(t.white(), t.hoverBg(), hovered), t.blue50(), selected));
    // bottom() is the last pixel inside, so + 1 gives the true lower edge. For a row from 0 to 52
    // the line runs from 51.15 to 52.
    const QRectF line(row.left(), row.bottom() + 1 - kRowFrameLine, row.width(), kRowFrameLine);
    painter.fillRect(line, mixedColour(t.slate100(), t.hoverBorder(), hovered));
    if (hovered > 0)
        painter.fillRect(QRectF(row.left(), row.top(), row.width(), kRowFrameLine), faded(t.hoverBorder(), hovered));
    // Painted last, so the blue edge lies over the ends of both lines.
    if (selected > 0)
        painter.fillRect(QRectF(row.left(), row.top(), kRowSelectedEdge, row.height()), faded(t.blue(), selected));
}

void paintCardFrame(QPainter &painter, const QRect &card, qreal hover, qreal selected, const ScreenTheme &theme)
{
    const T t(theme);
    paintSoftShadow(painter, card, kCardRadius, T::shadowSm());
    const qreal hovered = hover * (1 - selected);
    const QColor fill = mixedColour(t.white(), t.blue50(), selected);
    const QColor border = mixedColour(mixedColour(t.slate200(), t.hoverBorder(), hovered), faded(t.blue(), 0.5), selected);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    // The pen is 1 wide and centred on the outline, so insetting by half a pixel keeps the whole
    // line inside the card.
    painter.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius, kCardRadius);
}

QRect cardInCell(const QRect &cell)
{
    constexpr int half = kCardGap / 2;
    // The far sides take the gap less half, so an odd gap would lose nothing to integer division:
    // 15 would split into 7 and 8.
    return cell.adjusted(half, half, -(kCardGap - half), -(kCardGap - half));
}

QRect cardEditButtonIn(const QRect &card, int avatar)
{
    const int side = kIconBtnSide;
    return {card.right() + 1 - kCardPadding - side + space::k6, card.top() + kCardPadding + (avatar - side) / 2, side, side};
}

} // namespace oz::people
