/*
 * Empties a layout from the front, going into each nested layout before deleting it.
 */
#include "screens/task_panel/layout_emptying.h"

#include <QLayout>
#include <QWidget>

namespace oz {

void emptyLayoutLater(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *inner = item->layout())
            emptyLayoutLater(inner);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // A widget's item does not own the widget, which therefore outlives this line.
        delete item;
    }
}

} // namespace oz
