/*
 * Filters the events of a view and of the window it was last shown in, and calls back on each show
 * and each resize of that window. The filter moves along when a show finds the view in another
 * window.
 */
#include "screens/people/window_watch.h"

#include <QEvent>
#include <QWidget>

namespace oz::people {

WindowWatch::WindowWatch(QWidget *view, std::function<void()> changed) : QObject(view), m_view(view), m_changed(std::move(changed))
{
    m_view->installEventFilter(this);
}

bool WindowWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Show) {
        if (m_view->window() != m_window) {
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = m_view->window();
            m_window->installEventFilter(this);
        }
        m_changed();
    } else if (watched == m_window && watched != m_view && event->type() == QEvent::Resize) {
        m_changed();
    }
    return false;
}

} // namespace oz::people
