/*
 * Breaks text into lines with QTextLayout and paints or measures them. Both drawLines and
 * linesHeight go through layLines, so the height reserved for a text matches what is painted,
 * given the same font, width and line limit.
 */
#include "screens/printers/painted_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace oz {
namespace {

// Lays `text` out at `width` in at most `maxLines` lines and hands each line's shown text to
// `line`, with its index; answers the number of lines.
template <typename Line>
int layLines(const QFont &font, const QString &text, qreal width, int maxLines, Line line)
{
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    int count = 0;
    for (; count < maxLines; ++count) {
        QTextLine textLine = layout.createLine();
        if (!textLine.isValid())
            break;
        // The width must be set before the line's start and length are read, as it decides where
        // the line breaks.
        textLine.setLineWidth(width);
        QString shown = text.mid(textLine.textStart(), textLine.textLength());
        // The last allowed line takes the whole rest of the text and cuts that: with two lines and
        // 40 characters, a second line covering 15 to 29 ends at 30, so everything from 15 on is
        // elided.
        if (count == maxLines - 1 && textLine.textStart() + textLine.textLength() < text.size())
            shown = metrics.elidedText(text.mid(textLine.textStart()), Qt::ElideRight, width);
        line(count, shown.trimmed());
    }
    layout.endLayout();
    return count;
}

} // namespace

qreal drawLines(QPainter &painter, const QRectF &rect, const QString &text, int maxLines)
{
    const qreal lineHeight = QFontMetricsF(painter.font()).height();
    // The rectangle gives the top, left and width; its height does not limit the lines.
    const int lines = layLines(painter.font(), text, rect.width(), maxLines, [&](int index, const QString &shown) {
        painter.drawText(QRectF(rect.left(), rect.top() + index * lineHeight, rect.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         shown);
    });
    return lines * lineHeight;
}

qreal linesHeight(const QFont &font, const QString &text, qreal width, int maxLines)
{
    return layLines(font, text, width, maxLines, [](int, const QString &) {}) * QFontMetricsF(font).height();
}

void drawOneLine(QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment align)
{
    painter.drawText(rect, align | Qt::AlignVCenter, QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, rect.width()));
}

} // namespace oz
