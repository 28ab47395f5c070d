/*
 * Watches a widget's events to time its tooltip. Entering starts a single-shot timer whose timeout
 * shows the text; leaving, pressing or hiding stops the timer and takes the tip away.
 */
#include "components/delayed_tool_tip.h"

#include <toolkit/async/timer.h>

#include <QCursor>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace oz {

DelayedToolTip::DelayedToolTip(QWidget *widget, std::chrono::milliseconds delay)
    : QObject(widget)
    , m_widget(widget)
    , m_timer(new tk::Timer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(delay);
    connect(m_timer, &tk::Timer::timeout, this, [this] { show(); });
    widget->installEventFilter(this);
}

bool DelayedToolTip::isPending() const
{
    return m_timer->isActive();
}

void DelayedToolTip::show()
{
    // Checked when the delay ends, so a text set or cleared during the wait counts.
    if (m_widget->toolTip().isEmpty() || !m_widget->isVisible())
        return;
    m_shown = true;
    QToolTip::showText(QCursor::pos(), m_widget->toolTip(), m_widget);
}

void DelayedToolTip::cancel()
{
    m_timer->stop();
    // The tooltip is shared by the whole application, so it is hidden only if this object showed
    // one.
    if (m_shown)
        QToolTip::hideText();
    m_shown = false;
}

bool DelayedToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip:
        return true; // the platform's own delay is not this widget's
    case QEvent::Enter:
        m_shown = false;
        m_timer->start();
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        cancel();
        break;
    default:
        break;
    }
    // The events that drive the timer are only observed; the widget still receives them.
    return QObject::eventFilter(watched, event);
}

} // namespace oz
