#include "components/fit_scroll.h"

#include "components/slim_scroll_area.h"

#include <QEvent>

namespace oz {

FitScroll::FitScroll(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(content);
    // The page behind shows through.
    seeThroughScrollArea(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize FitScroll::sizeHint() const
{
    return widget() ? widget()->sizeHint() : QSize();
}

QSize FitScroll::minimumSizeHint() const
{
    return widget() ? QSize(widget()->minimumSizeHint().width(), 0) : QSize();
}

bool FitScroll::hasHeightForWidth() const
{
    return widget() && widget()->hasHeightForWidth();
}

int FitScroll::heightForWidth(int width) const
{
    return widget() ? widget()->heightForWidth(width) : -1;
}

bool FitScroll::eventFilter(QObject *watched, QEvent *event)
{
    // The content's layout stops at the viewport, which has none: its new size reaches the
    // layout around this scroll only through here.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace oz
