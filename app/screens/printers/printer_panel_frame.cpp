/*
 * Stacks header, body and footer in a panel; only the body scrolls, so the other two stay in view.
 */
#include "screens/printers/printer_panel_frame.h"

#include "components/slim_scroll_area.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {

QScrollArea *layOutPanel(QWidget *panel, QWidget *header, QWidget *body, QLayout *footer, const ScreenTheme &theme)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the viewport's width; with the horizontal bar off, anything wider could
    // not be reached.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    // Has to come after setWidget, which takes ownership of the body and switches its background
    // fill on.
    body->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    keepSlimScrollBar(scroll, theme);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(scroll, 1);
    column->addLayout(footer);
    return scroll;
}

} // namespace oz
