/*
 * Routes both the height and the painting through shownAt(), so the label reserves room for the
 * elided text it draws, while QLabel keeps the whole text.
 */
#include "components/two_line_label.h"

#include "components/toast/two_line_elide.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <limits>

namespace oz {

TwoLineLabel::TwoLineLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QString TwoLineLabel::shownAt(int width) const
{
    return twoLineElide(text(), font(), width);
}

QString TwoLineLabel::shownText() const
{
    return shownAt(contentsRect().width());
}

int TwoLineLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // The margins are taken off before wrapping and added back to the result.
    const int room = width - margins.left() - margins.right();
    // A rectangle this tall does not limit the text, so wrapping at `room` alone decides the
    // height; half of int's range leaves slack for adding to coordinates.
    const QRect lines = fontMetrics().boundingRect(QRect(0, 0, room, std::numeric_limits<int>::max() / 2),
                                                   Qt::TextWordWrap | Qt::AlignLeft, shownAt(room));
    return lines.height() + margins.top() + margins.bottom();
}

void TwoLineLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWordWrap,
                          palette(), isEnabled(), shownText(), foregroundRole());
}

} // namespace oz
