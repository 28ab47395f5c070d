/*
 * Sends one event type, registered on first use, through a widget tree.
 */
#include "accounting/src/ui/kit/ac_day_format.h"

#include <QCoreApplication>
#include <QWidget>

namespace oz::accounting {

QEvent::Type acDayFormatEvent()
{
    // Each registration yields a new number, so the static keeps senders and receivers on the same
    // one.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void redrawDayFormatted(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        QEvent changed(acDayFormatEvent());
        QCoreApplication::sendEvent(widget, &changed);
        widget->update();
    }
}

} // namespace oz::accounting
