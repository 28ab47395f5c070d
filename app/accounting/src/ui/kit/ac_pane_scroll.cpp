/*
 * Wraps a content widget in a frameless, vertically scrolling area that takes its size hints from
 * the content.
 */
#include "accounting/src/ui/kit/ac_pane_scroll.h"

namespace oz::accounting {

AcPaneScroll::AcPaneScroll(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
    viewport()->setAutoFillBackground(false);
    // setWidget() turns the content's background fill on, so this must follow it.
    content->setAutoFillBackground(false);
}

QSize AcPaneScroll::sizeHint() const
{
    const QSize content = widget()->sizeHint();
    return {content.width(), content.height()};
}

QSize AcPaneScroll::minimumSizeHint() const
{
    // Zero height lets the layout squeeze the column.
    return {widget()->minimumSizeHint().width(), 0};
}

} // namespace oz::accounting
