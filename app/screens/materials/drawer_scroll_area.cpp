/*
 * Builds the scroll area without a parent, so the caller must place it in a layout or a parent
 * that will free it.
 */
#include "screens/materials/drawer_scroll_area.h"

#include "components/slim_scroll_area.h"

#include <QScrollArea>

namespace oz {

QScrollArea *drawerScrollArea(const QString &objectName, QWidget *body, const ScreenTheme &theme)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, which matters because no horizontal bar can appear.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    scroll->viewport()->setAutoFillBackground(false);
    keepSlimScrollBar(scroll, theme);
    return scroll;
}

} // namespace oz
