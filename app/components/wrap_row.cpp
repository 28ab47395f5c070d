/*
 * Lays widgets out in lines that wrap at the row's width. One routine, arrange(), both measures
 * and places them, so the height reported for a width matches the lines drawn at it.
 */
#include "components/wrap_row.h"

#include <QEvent>

#include <algorithm>
#include <iterator>

namespace oz {

WrapRow::WrapRow(std::vector<QWidget *> widgets, int spacing, Qt::AlignmentFlag side, QWidget *parent)
    : QWidget(parent), m_widgets(std::move(widgets)), m_spacing(spacing), m_side(side)
{
    for (QWidget *widget : m_widgets) {
        widget->setParent(this);
        widget->installEventFilter(this);
    }
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // Without this flag a parent layout would not ask heightForWidth(), and wrapped lines would
    // get no room.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

std::vector<QWidget *> WrapRow::shown() const
{
    std::vector<QWidget *> widgets;
    std::copy_if(m_widgets.begin(), m_widgets.end(), std::back_inserter(widgets),
                 [](const QWidget *widget) { return !widget->isHidden(); });
    return widgets;
}

int WrapRow::arrange(int width, bool place) const
{
    // Lines are filled from the first widget on; each line is pushed to its side.
    const std::vector<QWidget *> widgets = shown();
    int top = 0;
    int lines = 0;
    std::size_t start = 0;
    while (start < widgets.size()) {
        ++lines;
        // A line takes its first widget even if it is wider than the row, so the loop always moves
        // on.
        int used = widgets[start]->sizeHint().width();
        std::size_t end = start + 1;
        // Widths 40, 50 and 60 with spacing 10 in a width of 110: the first two use 100, the third
        // would need 170 and starts a new line.
        while (end < widgets.size() && used + m_spacing + widgets[end]->sizeHint().width() <= width)
            used += m_spacing + widgets[end++]->sizeHint().width();
        int lineHeight = 0;
        for (std::size_t each = start; each < end; ++each)
            lineHeight = std::max(lineHeight, widgets[each]->sizeHint().height());
        if (place) {
            // Any side but left pushes the line right; an overwide line starts at 0.
            int x = m_side == Qt::AlignLeft ? 0 : std::max(0, width - used);
            for (std::size_t each = start; each < end; ++each) {
                const QSize size = widgets[each]->sizeHint();
                widgets[each]->setGeometry(x, top + (lineHeight - size.height()) / 2, size.width(), size.height());
                x += size.width() + m_spacing;
            }
        }
        top += lineHeight + (end < widgets.size() ? m_spacing : 0);
        start = end;
    }
    if (place)
        m_lines = lines;
    return top;
}

QSize WrapRow::sizeHint() const
{
    const std::vector<QWidget *> widgets = shown();
    int width = 0;
    for (const QWidget *widget : widgets)
        width += widget->sizeHint().width();
    // The empty case is apart because size() is unsigned and subtracting 1 would wrap around.
    width += widgets.empty() ? 0 : m_spacing * int(widgets.size() - 1);
    return {width, heightForWidth(width)};
}

QSize WrapRow::minimumSizeHint() const
{
    int widest = 0;
    for (const QWidget *widget : shown())
        widest = std::max(widest, widget->sizeHint().width());
    return {widest, heightForWidth(widest)};
}

int WrapRow::heightForWidth(int width) const
{
    return arrange(width, false);
}

void WrapRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

bool WrapRow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        // The row may keep its size when a widget appears or goes, and then no resize would
        // rearrange it.
        updateGeometry();
        arrange(width(), true);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace oz
