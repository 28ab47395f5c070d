/*
 * Turns pointer events over a list of projects into calls of the handlers it was given, and
 * animates projects that are being deleted. Each pointer event finds the index under the point;
 * clicks and menu requests then go through hitAt, which decides what was reached. Hover state and
 * motion phase are kept here for painting code to read, and a change to either asks for a repaint
 * of the rows it concerns. Changes in the model start or stop the motion through
 * followDeletingItems.
 */
#include "screens/projects/project_items_view.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QVariantAnimation>

#include <algorithm>

namespace oz {

ProjectItemsView::ProjectItemsView(ProjectListModel *model, ProjectItemActions actions, QWidget *parent)
    : QListView(parent)
    , m_model(model)
    , m_actions(std::move(actions))
    , m_motion(new QVariantAnimation(this))
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, move events arrive just while a button is held, and hover would not follow
    // the pointer.
    setMouseTracking(true);
    setUniformItemSizes(false);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // Handed the model once set up: a change of scroll mode lays out every row at once, and
    // before the subclass gave its delegate that is Qt's, which measures each project's name.
    setModel(m_model);

    // The phase runs linearly from 0 to 1 in 1000 ms, so it is 0.25 after 250 ms, and loops until
    // it is stopped.
    m_motion->setStartValue(0.0);
    m_motion->setEndValue(1.0);
    m_motion->setDuration(1000);
    m_motion->setLoopCount(-1);
    connect(m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_phase = value.toDouble();
        repaintDeletingItems();
    });
    // These two signals have the same signature and can share a list; the two below differ from
    // them and are connected one by one. A deletion mark can appear or go with any of the four.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, [this] { followDeletingItems(); });
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { followDeletingItems(); });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { followDeletingItems(); });
}

const ProjectListItem *ProjectItemsView::itemAt(const QModelIndex &index) const
{
    return index.isValid() ? m_model->rowAt(index.row()) : nullptr;
}

bool ProjectItemsView::isInMotion() const
{
    return m_motion->state() == QAbstractAnimation::Running;
}

// The checks run from the narrowest target to the widest: the buttons lie within the item, so
// testing the item first would hide them. Headers leave before anything reads their project, which
// is not set.
ProjectItemsView::Hit ProjectItemsView::hitAt(const QModelIndex &index, const QPoint &point) const
{
    const ProjectListItem *item = itemAt(index);
    if (!item || item->isHeader() || item->deleting)
        return Hit::none;
    if (pinButtonRect(index).contains(point))
        return Hit::pin;
    if (moreButtonRect(index).contains(point))
        return Hit::more;
    return Hit::item;
}

QRect ProjectItemsView::moreButtonRect(const QModelIndex &) const
{
    // An empty rectangle contains no point, so hitAt does not answer Hit::more unless a subclass
    // overrides this.
    return {};
}

// Repaints the row left and the row entered, even when they are the same, since the point may have
// moved onto or off a button within it. A row of -1 stands for no row; mouseMoveEvent still passes
// the point then, while leaveEvent clears both.
void ProjectItemsView::setHover(int row, std::optional<QPoint> point)
{
    const int before = m_hoveredRow;
    m_hoveredRow = row;
    m_hoverPoint = point;
    for (int changed : {before, row})
        if (changed >= 0)
            viewport()->update(visualRect(m_model->index(changed)));
    const QModelIndex index = row >= 0 ? m_model->index(row) : QModelIndex();
    const ProjectListItem *item = itemAt(index);
    if (!item || item->isHeader())
        viewport()->unsetCursor();
    else
        viewport()->setCursor(item->deleting ? Qt::WaitCursor : Qt::PointingHandCursor);
}

void ProjectItemsView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    setHover(index.isValid() ? index.row() : -1, point);
}

void ProjectItemsView::leaveEvent(QEvent *event)
{
    setHover(-1, std::nullopt);
    QListView::leaveEvent(event);
}

void ProjectItemsView::mousePressEvent(QMouseEvent *event)
{
    // Presses are taken here: a list's own press would select and drag.
    event->accept();
}

void ProjectItemsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void ProjectItemsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    const ProjectListItem *item = itemAt(index);
    const Hit hit = hitAt(index, point);
    // Past this check item is not null and is a project, which the next line relies on.
    if (hit == Hit::none)
        return;
    // Copied before a handler runs, because a handler may change the model that item was taken
    // from.
    const QString id = item->project->id();
    switch (hit) {
    case Hit::pin:
        if (m_actions.togglePin)
            m_actions.togglePin(id);
        return;
    case Hit::more:
        if (m_actions.menu)
            m_actions.menu(id, viewport()->mapToGlobal(moreButtonRect(index).bottomLeft()));
        return;
    case Hit::item:
        if (m_actions.open)
            m_actions.open(id);
        return;
    case Hit::none:
        return;
    }
}

// A right click on a button counts as one on its project, and the menu opens at the pointer
// instead of under the "More" button.
void ProjectItemsView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (hitAt(index, event->pos()) == Hit::none || !m_actions.menu)
        return;
    m_actions.menu(itemAt(index)->project->id(), event->globalPos());
}

// Starts the motion with the first deleting item and stops it after the last. While it runs,
// further changes leave the phase alone; stopping resets it to 0 so the next run begins from the
// start.
void ProjectItemsView::followDeletingItems()
{
    const std::vector<ProjectListItem> &items = m_model->rows();
    const bool deleting = std::ranges::any_of(items, [](const ProjectListItem &item) { return item.deleting; });
    if (deleting && !isInMotion())
        m_motion->start();
    else if (!deleting && isInMotion()) {
        m_motion->stop();
        m_phase = 0;
    }
}

void ProjectItemsView::repaintDeletingItems()
{
    const QRect shown = viewport()->rect();
    const std::vector<ProjectListItem> &items = m_model->rows();
    for (int row = 0; row < int(items.size()); ++row) {
        if (!items[std::size_t(row)].deleting)
            continue;
        const QRect rect = visualRect(m_model->index(row));
        // Rows scrolled out of view have rectangles outside the viewport and are skipped on every
        // tick.
        if (rect.intersects(shown))
            viewport()->update(rect);
    }
}

} // namespace oz
