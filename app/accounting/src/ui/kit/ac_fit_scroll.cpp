#include "accounting/src/ui/kit/ac_fit_scroll.h"

#include "accounting/src/ui/kit/ac_sideways_scroll.h"

#include <QEvent>

namespace oz::accounting {

AcFitScroll::AcFitScroll(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(content);
    acSeeThrough(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize AcFitScroll::sizeHint() const
{
    return widget() ? widget()->sizeHint() : QSize();
}

QSize AcFitScroll::minimumSizeHint() const
{
    return widget() ? QSize(widget()->minimumSizeHint().width(), 0) : QSize();
}

bool AcFitScroll::hasHeightForWidth() const
{
    return widget() && widget()->hasHeightForWidth();
}

int AcFitScroll::heightForWidth(int width) const
{
    return widget() ? widget()->heightForWidth(width) : -1;
}

bool AcFitScroll::eventFilter(QObject *watched, QEvent *event)
{
    // The content's layout stops at the viewport, which has none: its new size reaches the
    // layout around this scroll only through here.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace oz::accounting
