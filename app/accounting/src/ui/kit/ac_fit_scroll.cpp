#include "accounting/src/ui/kit/ac_fit_scroll.h"

#include "accounting/src/ui/kit/ac_sideways_scroll.h"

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

} // namespace oz::accounting
