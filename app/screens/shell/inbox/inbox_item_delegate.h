#pragma once
// Paints each inbox activity as a card (Part of the inbox feed): who did what and when, the
// task, the stage move or comment, and the quick actions of the row under the pointer. One
// delegate paints every row, so thousands of activities cost no widgets. The inbox keeps its
// colours in both looks.
#include "screens/shell/inbox/inbox_row_layout.h"
#include "screens/shell/inbox/inbox_row_motion.h"

#include <QStyledItemDelegate>

namespace oz {

class InboxItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Look {
        QString userId;           // the signed-in user, for "You"
        std::optional<int> selectedId;
        InboxMotionFrame motion;  // the rows under and just left by the pointer
    };

    explicit InboxItemDelegate(QObject *parent = nullptr);

    void setLook(Look look) { m_look = std::move(look); }
    [[nodiscard]] const Look &look() const { return m_look; }
    // Rows painted since creation (the feed's cost is what is on screen, not what is held).
    [[nodiscard]] int paints() const { return m_paints; }
    [[nodiscard]] qreal openFor(int row) const { return m_look.motion.openFor(row); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintCard(QPainter &painter, const InboxRowLayout &layout, const InboxItem &item, int row) const;
    void paintFooter(QPainter &painter, const QRect &rect, int footer) const;

    Look m_look;
    mutable int m_paints = 0;
};

} // namespace oz
