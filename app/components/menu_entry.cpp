/*
 * Gives a menu entry its hover, click and key behaviour around one action. The busy flag is
 * checked in both handlers that run the action and in isLit(), so a busy entry neither reacts nor
 * looks lit.
 */
#include "components/menu_entry.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace oz {

MenuEntry::MenuEntry(std::function<void()> action, int height, QWidget *parent) : QWidget(parent), m_action(std::move(action))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(height);
}

void MenuEntry::setBusy(bool busy)
{
    m_busy = busy;
    setCursor(busy ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

bool MenuEntry::isLit() const
{
    return !m_busy && (underMouse() || hasFocus());
}

bool MenuEntry::event(QEvent *event)
{
    // WA_Hover makes Qt send these events. Focus needs no case here, as QWidget repaints on a
    // change of focus.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QWidget::event(event);
}

void MenuEntry::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed, even outside it, so dragging off the
    // entry cancels the click.
    if (!m_busy && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_action();
}

void MenuEntry::keyPressEvent(QKeyEvent *event)
{
    if (!m_busy && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space))
        m_action();
    else
        QWidget::keyPressEvent(event);
}

} // namespace oz
