/*
 * Sets up a list view whose background shows through and whose rows react to the mouse.
 */
#include "screens/shell/phone/phone_list_view.h"

namespace oz {

PhoneListView::PhoneListView(QWidget *parent) : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Has the delegate asked for row sizes one by one; uniform sizes would give headings and tasks
    // the same height.
    setUniformItemSizes(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QListView{background:transparent;}"));
    viewport()->setAutoFillBackground(false);
}

} // namespace oz
