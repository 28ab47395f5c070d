/*
 * Watches a widget's enter and leave events through an event filter, and lets every event go on,
 * so that the widget's own handlers still run.
 */
#include "components/form_kit/hover_flag.h"

#include <QEvent>
#include <QWidget>

namespace oz {

HoverFlag::HoverFlag(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    widget->installEventFilter(this);
}

bool HoverFlag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        m_on = event->type() == QEvent::Enter;
        m_widget->update();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace oz
