/*
 * overlapFit turns a header's overlap into an offset and reduced height limits, which
 * OverlapPadding applies to its child by hand in place(), while its size hints add the overlap
 * back for the parent layout.
 */
#include "components/phone_kit/overlap_padding.h"

#include <algorithm>

namespace oz {

OverlapFit overlapFit(int overlap, int minHeight, int maxHeight)
{
    // A negative overlap counts as 0. Overlap 56 with limits 100 and 600 gives top 56, minimum 44
    // and maximum 544.
    const int top = std::max(0, overlap);
    const int max = maxHeight >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : std::max(0, maxHeight - top);
    return {.top = top, .minHeight = std::max(0, minHeight - top), .maxHeight = max};
}

OverlapPadding::OverlapPadding(QWidget *child, QWidget *parent) : QWidget(parent), m_child(child)
{
    if (m_child)
        m_child->setParent(this);
}

void OverlapPadding::setOverlap(int overlap)
{
    if (overlap == m_overlap)
        return;
    m_overlap = overlap;
    // Placed directly because a new overlap need not change this widget's own size, so a
    // resizeEvent may not follow.
    place();
    updateGeometry();
}

QSize OverlapPadding::sizeHint() const
{
    const QSize child = m_child ? m_child->sizeHint() : QSize(0, 0);
    return {child.width(), child.height() + std::max(0, m_overlap)};
}

QSize OverlapPadding::minimumSizeHint() const
{
    const QSize child = m_child ? m_child->minimumSizeHint().expandedTo(m_child->minimumSize()) : QSize(0, 0);
    return {child.width(), child.height() + std::max(0, m_overlap)};
}

void OverlapPadding::resizeEvent(QResizeEvent *)
{
    place();
}

void OverlapPadding::place()
{
    if (!m_child)
        return;
    const OverlapFit fit = overlapFit(m_overlap, 0, height());
    m_child->setGeometry(0, fit.top, width(), fit.maxHeight);
}

} // namespace oz
