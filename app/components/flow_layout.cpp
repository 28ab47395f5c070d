/*
 * Fits flowPlacement to Qt's layout protocol. Height queries and real geometry go through the same
 * private pass, layOut, which gathers the size hints and asks for the boxes, so the height
 * promised for a width is the one used. Only setGeometry lets that pass move the items. The layout
 * owns its items until takeAt hands one out.
 */
#include "components/flow_layout.h"

#include "components/flow_placement.h"

#include <QWidget>

namespace oz {

FlowLayout::FlowLayout(int across, int down, QWidget *parent) : QLayout(parent), m_across(across), m_down(down)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // QLayout leaves its items to the subclass, so they are freed here.
    for (QLayoutItem *item : m_items)
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item) { m_items.push_back(item); }

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[std::size_t(index)] : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // Callers empty a layout by taking index 0 until they get null, so running past the end is an
    // ordinary case.
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem *item = m_items[std::size_t(index)];
    m_items.erase(m_items.begin() + index);
    return item;
}

int FlowLayout::heightForWidth(int width) const { return layOut(QRect(0, 0, width, 0), false); }

QSize FlowLayout::sizeHint() const { return minimumSize(); }

QSize FlowLayout::minimumSize() const
{
    // As wide as the widest item, so that every item has a line it fits on.
    QSize size;
    // Each dimension grows separately: hints of 80x20 and 50x30 give 80x30.
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->sizeHint());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    layOut(rect, true);
}

int FlowLayout::layOut(const QRect &rect, bool place) const
{
    const QRect inner = rect.marginsRemoved(contentsMargins());
    std::vector<QSizeF> sizes;
    sizes.reserve(m_items.size());
    for (const QLayoutItem *item : m_items)
        sizes.emplace_back(item->sizeHint());
    const FlowPlacement placed = flowPlacement(sizes, inner.width(), m_across, m_down);
    // The boxes count from 0, 0, so they are moved inside the margins; toRect rounds the half
    // pixels that centring can leave.
    if (place) {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            m_items[i]->setGeometry(placed.boxes[i].translated(inner.topLeft()).toRect());
    }
    const QMargins margins = contentsMargins();
    return int(placed.height) + margins.top() + margins.bottom();
}

} // namespace oz
