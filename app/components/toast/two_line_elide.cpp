/*
 * Lays the text out just far enough to find where the first line breaks, keeps that line whole and
 * elides the rest to one more width.
 */
#include "components/toast/two_line_elide.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace oz {

QString twoLineElide(const QString &text, const QFont &font, int width)
{
    if (width <= 0)
        return text;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (!first.isValid()) {
        layout.endLayout();
        return text;
    }
    first.setLineWidth(width);
    QTextLine second = layout.createLine();
    layout.endLayout();
    // With no second line the whole text fitted in the first, so nothing is cut.
    if (!second.isValid())
        return text;
    const QString head = text.left(first.textLength());
    const QString rest = text.mid(first.textLength());
    return head + QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
}

} // namespace oz
