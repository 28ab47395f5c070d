/*
 * Keeps a list view exactly as tall as its rows, so that it never scrolls itself and the page
 * around it does. Model changes lead to fitRows(), which fixes the height that sizeHint() then
 * reports. The mouse handlers replace the base ones, so a click is told through cardClicked() and
 * not through QListView's own signals.
 */
#include "components/dashboard/dash_card_list.h"

#include "components/slim_scroll_area.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace oz {

DashCardList::DashCardList(QAbstractItemModel *model, QAbstractItemDelegate *delegate, QWidget *parent)
    : QListView(parent)
{
    // setModel() and setItemDelegate() take no ownership, so the list becomes the parent of both.
    // They are deleted with it and must not be shared with a longer-lived view.
    model->setParent(this);
    delegate->setParent(this);
    setModel(model);
    setItemDelegate(delegate);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setMouseTracking(true);
    seeThroughScrollArea(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(model, &QAbstractItemModel::rowsInserted, this, &DashCardList::fitRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &DashCardList::fitRows);
    connect(model, &QAbstractItemModel::dataChanged, this, &DashCardList::fitRows);
    connect(model, &QAbstractItemModel::layoutChanged, this, &DashCardList::fitRows);
    connect(model, &QAbstractItemModel::modelReset, this, &DashCardList::fitRows);
    // The model may already hold rows, for which no signal will come.
    fitRows();
}

QSize DashCardList::sizeHint() const
{
    return {QListView::sizeHint().width(), height()};
}

void DashCardList::fitRows()
{
    // Cards differ in height (a busy printer's has its job line): the column is their sum.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Set before asking for sizes, for delegates whose height depends on the width.
    option.rect.setWidth(viewport()->width());
    int total = 0;
    for (int row = 0; row < model()->rowCount(); ++row)
        total += itemDelegate()->sizeHint(option, model()->index(row, 0)).height();
    // Only row heights are summed, so space between cards has to be part of what the delegate
    // returns. Rows of 60, 84 and 60 give 204.
    setFixedHeight(total);
    scheduleDelayedItemsLayout();
}

void DashCardList::mousePressEvent(QMouseEvent *event)
{
    // Cards that open nothing (the schedule's) leave the press to the page's background.
    if (indexAt(event->position().toPoint()).isValid() && isSignalConnected(QMetaMethod::fromSignal(&DashCardList::cardClicked)))
        event->accept();
    else
        event->ignore();
}

void DashCardList::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A release beside the cards, or of another button, reports nothing.
    if (event->button() == Qt::LeftButton && index.isValid())
        emit cardClicked(index.row());
    event->accept();
}

} // namespace oz
