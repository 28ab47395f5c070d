/*
 * Handles the keys that its focused children leave unhandled; the arrows follow the tab order, so
 * that order decides which entry comes next.
 */
#include "components/menu_panel.h"

#include <QKeyEvent>

namespace oz {

MenuPanel::MenuPanel(std::function<void()> close, QWidget *parent) : QWidget(parent), m_close(std::move(close)) {}

void MenuPanel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        m_close();
        // Nothing of the panel is used after the callback.
        return;
    case Qt::Key_Down:
        focusNextChild();
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace oz
