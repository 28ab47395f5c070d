/*
 * Turns mouse and key events on the list into swipes and delivery requests. A left press on a row
 * is remembered, moves feed that row's swipe, and the release forgets the press and decides
 * between a finished swipe and a button click. These events are consumed, so the list's own mouse
 * handling does not see them. Rows are remembered by number and looked up again at each step,
 * because the model may have changed in between.
 */
#include "screens/delivery_dashboard/delivery_queue_gestures.h"

#include "components/row_list_model.h"
#include "core/models/task.h"
#include "screens/delivery_dashboard/delivery_card_states.h"
#include "screens/delivery_dashboard/delivery_queue_card_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>

namespace oz {

// Two filters are needed because mouse events arrive at the viewport and keys at the list. The
// list is the parent, so this object goes when the list does.
DeliveryQueueGestures::DeliveryQueueGestures(QListView *list, DeliveryCardStates *states, std::function<void(const TaskRow &)> deliver)
    : QObject(list)
    , m_list(list)
    , m_states(states)
    , m_deliver(std::move(deliver))
{
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

const TaskRow *DeliveryQueueGestures::taskAt(int row) const
{
    return RowListModel<TaskRow, int>::rowAt(m_list->model()->index(row, 0));
}

bool DeliveryQueueGestures::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list)
        return event->type() == QEvent::KeyPress && keyPressed(*static_cast<QKeyEvent *>(event));
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton || !index.isValid())
            return false;
        m_press = Press{.row = index.row(), .start = mouse->position(), .lastX = mouse->position().x()};
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_press)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const qreal x = mouse->position().x();
        // Only horizontal distance starts a drag. lastX stays at the press until then, so nothing
        // is lost: with a threshold of 10, a press at 100 ignores a move to 106, and a move to 112
        // drags by 12.
        if (!m_press->dragging && std::abs(x - m_press->start.x()) < QApplication::startDragDistance())
            return true;
        m_press->dragging = true;
        const TaskRow *task = taskAt(m_press->row);
        if (DeliverySwipe *swipe = task ? m_states->swipe((*task)->id()) : nullptr) {
            swipe->dragBy(x - m_press->lastX);
            m_list->viewport()->update();
        }
        m_press->lastX = x;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_press)
            return false;
        const Press press = *m_press;
        // Cleared before released() runs the callback, so events that arrive during it find no
        // press.
        m_press.reset();
        released(press, static_cast<QMouseEvent *>(event)->position());
        return true;
    }
    default:
        return false;
    }
}

bool DeliveryQueueGestures::keyPressed(const QKeyEvent &key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && key.key() != Qt::Key_Space)
        return false;
    // The key counts as handled even when no task is found.
    if (const TaskRow *found = taskAt(m_list->currentIndex().row()))
        m_deliver(TaskRow(*found)); // a copy: asking for the delivery may change the list
    return true;
}

void DeliveryQueueGestures::released(const Press &press, QPointF at)
{
    const TaskRow *found = taskAt(press.row);
    if (!found)
        return;
    // A copy: asking for the delivery may change the list.
    const TaskRow task = *found;
    // A press that became a drag is never taken as a click, even when it ends on the button.
    if (press.dragging) {
        DeliverySwipe *swipe = m_states->swipe(task->id());
        // Without a swipe nothing fires. The repaint is requested before the callback, and also
        // when the swipe falls short.
        const bool fire = swipe && swipe->release();
        m_list->viewport()->update();
        if (fire)
            m_deliver(task);
        return;
    }
    const QRect row = m_list->visualRect(m_list->model()->index(press.row, 0));
    // Both the press and the release must lie on the button. visualRect and the mouse positions
    // are both in viewport coordinates, so they compare directly.
    if (DeliveryQueueCardDelegate::deliverButton(row).contains(at) && DeliveryQueueCardDelegate::deliverButton(row).contains(press.start))
        m_deliver(task);
}

} // namespace oz
