/*
 * Switches a row of widgets between side by side and stacked by comparing its width with the least
 * width at which each share holds its widget's hint. That width is worked out afresh from the
 * widgets not hidden, so the size hints, the height for a width and the arrangement follow the
 * same test. Resizing the row, or showing or hiding a widget, arranges it again.
 */
#include "components/stacking_row.h"

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>

namespace oz {

namespace {

// The size the row's layout gives a widget that asks for its hint.
QSize hintedSize(const QWidget &widget)
{
    return widget.sizeHint().expandedTo(widget.minimumSize()).boundedTo(widget.maximumSize());
}

} // namespace

StackingRow::StackingRow(int spacing, QWidget *parent)
    : QWidget(parent)
    , m_body(new QWidget(this))
    , m_box(new QBoxLayout(QBoxLayout::LeftToRight, m_body))
    , m_spacing(spacing)
{
    m_box->setContentsMargins(0, 0, 0, 0);
    m_box->setSpacing(spacing);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StackingRow::addWidget(QWidget *widget, int share)
{
    // The share is a divisor in sideBySideWidth(), so it must be at least 1. The entry keeps a
    // plain pointer, so the widget must not be deleted while the row is in use.
    m_entries.append({widget, share});
    m_box->addWidget(widget, share);
    widget->installEventFilter(this);
    updateGeometry();
}

bool StackingRow::eventFilter(QObject *watched, QEvent *event)
{
    // A widget shown or hidden changes the width the others need side by side.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        updateGeometry();
        // The row's own width may stay the same, and then no resize event would come to rearrange
        // it.
        arrange();
    }
    return QWidget::eventFilter(watched, event);
}

QList<StackingRow::Entry> StackingRow::shown() const
{
    QList<Entry> entries;
    // isHidden() rather than isVisible(), which is false for every widget until the window is
    // shown and would leave the early size hints empty.
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(entries),
                 [](const Entry &entry) { return !entry.widget->isHidden(); });
    return entries;
}

int StackingRow::sideBySideWidth() const
{
    const QList<Entry> entries = shown();
    if (entries.isEmpty())
        return 0;
    int shares = 0;
    for (const Entry &entry : entries)
        shares += entry.share;
    const int gaps = m_spacing * int(entries.size() - 1);
    // The row is wide enough when each widget's share of what the gaps leave holds its hint.
    int needed = 0;
    // Adding share - 1 rounds the division up. With hints of 100 and 60 and shares of 2 and 1, the
    // needs are 150 and 180; the larger wins, and a spacing of 8 makes 188.
    for (const Entry &entry : entries)
        needed = std::max(needed, (hintedSize(*entry.widget).width() * shares + entry.share - 1) / entry.share);
    return needed + gaps;
}

bool StackingRow::stacksAt(int width) const
{
    return width < sideBySideWidth();
}

QSize StackingRow::sizeHint() const
{
    int height = 0;
    for (const Entry &entry : shown())
        height = std::max(height, hintedSize(*entry.widget).height());
    return {sideBySideWidth(), height};
}

QSize StackingRow::minimumSizeHint() const
{
    // Only the widest single minimum counts, so a parent's layout may shrink the row far enough to
    // stack.
    int width = 0;
    for (const Entry &entry : shown())
        width = std::max(width, entry.widget->minimumSizeHint().expandedTo(entry.widget->minimumSize()).width());
    return {width, heightForWidth(width)};
}

int StackingRow::heightForWidth(int width) const
{
    if (!stacksAt(width))
        return sizeHint().height();
    const QList<Entry> entries = shown();
    int height = m_spacing * std::max(0, int(entries.size() - 1));
    for (const Entry &entry : entries)
        height += hintedSize(*entry.widget).height();
    return height;
}

void StackingRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void StackingRow::arrange()
{
    m_box->setDirection(isStacked() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // No layout manages the body within the row, so it is sized here by hand.
    m_body->setGeometry(rect());
}

} // namespace oz
