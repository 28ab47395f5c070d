#pragma once
// The mouse and the keys on the queue's cards: a press and a drag to the right swipes the card
// under it (its DeliverySwipe), and letting go at the end asks for its delivery; a click on a
// card's "Mark as Delivered" button asks for it at once, swiped before or not, as do Return,
// Enter and Space on the current card while the list has the focus (Up and Down move it, as in
// any list). Sits on the list and its viewport.
#include "core/models/task_row.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QKeyEvent;
class QListView;

namespace oz {

class DeliveryCardStates;

class DeliveryQueueGestures final : public QObject
{
    Q_OBJECT
public:
    DeliveryQueueGestures(QListView *list, DeliveryCardStates *states, std::function<void(const TaskRow &)> deliver);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Press {
        int row;
        QPointF start;
        qreal lastX;
        bool dragging = false;
    };

    [[nodiscard]] const TaskRow *taskAt(int row) const;
    void released(const Press &press, QPointF at);
    [[nodiscard]] bool keyPressed(const QKeyEvent &key);

    QListView *m_list;
    DeliveryCardStates *m_states;
    std::function<void(const TaskRow &)> m_deliver;
    std::optional<Press> m_press;
};

} // namespace oz
