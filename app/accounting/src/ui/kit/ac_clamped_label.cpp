/*
 * Wraps a text onto a limited number of lines and paints them one below the other. linesAt does
 * the breaking for both heightForWidth and paintEvent, so the height asked of the layout matches
 * what is drawn. The style function is called at each measuring and painting, so a changed font or
 * colour is picked up without being stored.
 */
#include "accounting/src/ui/kit/ac_clamped_label.h"

#include <QPainter>
#include <QTextLayout>

namespace oz::accounting {

AcClampedLabel::AcClampedLabel(const QString &text, std::function<AcTextStyle()> style, int maxLines, QWidget *parent)
    : QWidget(parent), m_text(text), m_style(std::move(style)), m_maxLines(maxLines)
{
    setAccessibleName(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The new text may wrap onto a different number of lines, so the layout must ask for the height
// again besides the repaint.
void AcClampedLabel::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

// Expects m_maxLines to be at least 1. With 2, the first line is broken by the layout and the
// second takes everything from its start on, elided. The width is held at 1 or more for a widget
// not yet laid out.
QStringList AcClampedLabel::linesAt(int width) const
{
    const QFont font = m_style().font;
    QTextLayout layout(m_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        if (lines.size() == m_maxLines - 1) {
            // The last line allowed takes the rest of the text, cut to fit.
            lines.append(acElided(font, m_text.mid(line.textStart()).simplified(), std::max(1, width)));
            break;
        }
        lines.append(m_text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QStringList AcClampedLabel::shownLines() const
{
    return linesAt(width());
}

QSize AcClampedLabel::sizeHint() const
{
    const QFont font = m_style().font;
    return {acTextWidth(font, m_text), QFontMetrics(font).height()};
}

QSize AcClampedLabel::minimumSizeHint() const
{
    return {0, QFontMetrics(m_style().font).height()};
}

// Counts at least one line, so an empty label still keeps a line's height.
int AcClampedLabel::heightForWidth(int width) const
{
    return int(std::max<qsizetype>(1, linesAt(width).size())) * QFontMetrics(m_style().font).height();
}

void AcClampedLabel::paintEvent(QPaintEvent *)
{
    const AcTextStyle style = m_style();
    QPainter painter(this);
    painter.setFont(style.font);
    painter.setPen(style.color);
    const int lineHeight = painter.fontMetrics().height();
    int top = 0;
    for (const QString &line : shownLines()) {
        painter.drawText(QRect(0, top, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        top += lineHeight;
    }
}

} // namespace oz::accounting
