/*
 * Lays widgets out in lines that wrap at the row's width, each at its size hint. One routine,
 * arrange, both measures and places, so the height promised by heightForWidth matches what
 * resizeEvent lays out.
 */
#include "accounting/src/ui/kit/ac_wrap_row.h"

#include <algorithm>

namespace oz::accounting {

// The row becomes the parent of the widgets, and so their owner. The policy has to announce
// height-for-width, or layouts would not ask for it.
AcWrapRow::AcWrapRow(std::vector<QWidget *> widgets, int spacing, Qt::AlignmentFlag side, QWidget *parent)
    : QWidget(parent), m_widgets(std::move(widgets)), m_spacing(spacing), m_side(side)
{
    for (QWidget *widget : m_widgets)
        widget->setParent(this);
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Returns the height needed at `width`, moving the widgets only when `place` is set. Widths 60, 50
// and 40 with spacing 8 in 120: 60 + 8 + 50 = 118 fits, 48 more does not, so the third starts a
// second line. At 20 high each, the result is 20 + 8 + 20 = 48.
int AcWrapRow::arrange(int width, bool place) const
{
    // Lines are filled from the first widget on; each line is pushed to its side.
    int top = 0;
    int lines = 0;
    std::size_t start = 0;
    while (start < m_widgets.size()) {
        ++lines;
        // A line takes its first widget however wide it is, so the loop moves on even when nothing
        // fits.
        int used = m_widgets[start]->sizeHint().width();
        std::size_t end = start + 1;
        while (end < m_widgets.size() && used + m_spacing + m_widgets[end]->sizeHint().width() <= width)
            used += m_spacing + m_widgets[end++]->sizeHint().width();
        int lineHeight = 0;
        for (std::size_t each = start; each < end; ++each)
            lineHeight = std::max(lineHeight, m_widgets[each]->sizeHint().height());
        if (place) {
            int x = m_side == Qt::AlignLeft ? 0 : std::max(0, width - used);
            for (std::size_t each = start; each < end; ++each) {
                const QSize size = m_widgets[each]->sizeHint();
                m_widgets[each]->setGeometry(x, top + (lineHeight - size.height()) / 2, size.width(), size.height());
                x += size.width() + m_spacing;
            }
        }
        top += lineHeight + (end < m_widgets.size() ? m_spacing : 0);
        start = end;
    }
    // Measuring at other widths must not disturb the line count of the actual layout.
    if (place)
        m_lines = lines;
    return top;
}

QSize AcWrapRow::sizeHint() const
{
    int width = 0;
    for (const QWidget *widget : m_widgets)
        width += widget->sizeHint().width();
    // The empty case is kept apart because size() is unsigned and size() - 1 would wrap round.
    width += m_widgets.empty() ? 0 : m_spacing * int(m_widgets.size() - 1);
    return {width, heightForWidth(width)};
}

QSize AcWrapRow::minimumSizeHint() const
{
    int widest = 0;
    for (const QWidget *widget : m_widgets)
        widest = std::max(widest, widget->sizeHint().width());
    return {widest, heightForWidth(widest)};
}

int AcWrapRow::heightForWidth(int width) const
{
    return arrange(width, false);
}

void AcWrapRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

} // namespace oz::accounting
