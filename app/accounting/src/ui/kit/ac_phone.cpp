/*
 * Decides between phone and desktop by the width of the top-level window and tells a widget when
 * the answer changes. The watch filters the events of both its widget and that window: a reparent
 * or show looks up the window again, a resize only measures it. The last answer is kept, so the
 * callback runs only on a change.
 */
#include "accounting/src/ui/kit/ac_phone.h"

#include "core/theme/theme_tokens.h"

#include <QEvent>
#include <QWidget>

namespace oz::accounting {

bool isAcPhoneWidth(qreal width)
{
    return width <= kAcPhoneMaxWidth;
}

bool isAcPhone(const QWidget *context)
{
    return context && isAcPhoneWidth(context->window()->width());
}

QMargins acPagePaddingOf(const QWidget *context)
{
    if (isAcPhone(context))
        return {space::k16, space::k12, space::k16, space::k24};
    return {space::k24, space::k16, space::k24, space::k20};
}

AcPhoneWatch::AcPhoneWatch(QWidget *widget, std::function<void(bool phone)> arrange)
    : QObject(widget), m_widget(widget), m_arrange(std::move(arrange)), m_phone(isAcPhone(widget))
{
    widget->installEventFilter(this);
    follow();
    m_arrange(m_phone);
}

void AcPhoneWatch::follow()
{
    QWidget *window = m_widget->window();
    if (window == m_window)
        return;
    // When the widget is its own window, one filter serves both roles and must stay, or later
    // reparenting would go unseen.
    if (m_window && m_window != m_widget)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window != m_widget)
        window->installEventFilter(this);
}

bool AcPhoneWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        if (watched == m_widget) {
            follow();
            check();
        }
        break;
    case QEvent::Resize:
        if (watched == m_window)
            check();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void AcPhoneWatch::check()
{
    const bool phone = isAcPhone(m_widget);
    if (phone == m_phone)
        return;
    m_phone = phone;
    m_arrange(phone);
}

} // namespace oz::accounting
