/*
 * Turns mouse and key events into calls of one tap callback, and passes the events it does not use
 * on to QWidget. An empty callback is tested before each call, since calling an empty
 * std::function throws.
 */
#include "accounting/src/ui/kit/ac_tap_target.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace oz::accounting {

AcTapTarget::AcTapTarget(std::function<void()> onTap, QWidget *parent) : QWidget(parent), m_onTap(std::move(onTap))
{
    if (m_onTap) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }
}

void AcTapTarget::repaintOnHover()
{
    setAttribute(Qt::WA_Hover);
}

bool AcTapTarget::event(QEvent *event)
{
    // Qt sends hover events to widgets with WA_Hover, which repaintOnHover sets.
    if (testAttribute(Qt::WA_Hover) && (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave))
        update();
    return QWidget::event(event);
}

void AcTapTarget::mouseReleaseEvent(QMouseEvent *event)
{
    // The release has to land inside the view, so dragging off before letting go cancels the tap.
    if (m_onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_onTap();
    else
        QWidget::mouseReleaseEvent(event);
}

void AcTapTarget::keyPressEvent(QKeyEvent *event)
{
    const bool activates = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_onTap && activates)
        m_onTap();
    else
        QWidget::keyPressEvent(event);
}

} // namespace oz::accounting
