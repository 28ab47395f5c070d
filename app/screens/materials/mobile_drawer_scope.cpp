/*
 * Tags a drawer with a dynamic property and finds the tag by climbing from a view, itself
 * included, through its parent widgets.
 */
#include "screens/materials/mobile_drawer_scope.h"

#include <QWidget>

namespace oz {
namespace {

constexpr const char *kMark = "ozMobileDrawer";

} // namespace

void markMobileDrawer(QWidget *drawer)
{
    drawer->setProperty(kMark, true);
}

bool isInMobileDrawer(const QWidget *view)
{
    for (const QWidget *widget = view; widget; widget = widget->parentWidget()) {
        // A widget without the property yields an invalid variant, which reads as false.
        if (widget->property(kMark).toBool())
            return true;
    }
    return false;
}

} // namespace oz
