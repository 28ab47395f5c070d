/*
 * Returns the navigator's overlay, or else finds one by object name among the window's direct
 * children and creates it when absent, so that later calls share it.
 */
#include "components/form_kit/kit_overlay.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/overlay.h>

namespace oz {

tk::Overlay *kitOverlayFor(QWidget *control)
{
    if (tk::Navigator *navigator = tk::Navigator::of(control))
        return navigator->overlay();
    QWidget *window = control->window();
    auto *overlay = window->findChild<tk::Overlay *>(QStringLiteral("formKitOverlay"), Qt::FindDirectChildrenOnly);
    if (!overlay) {
        overlay = new tk::Overlay(window);
        overlay->setObjectName(QStringLiteral("formKitOverlay"));
    }
    return overlay;
}

} // namespace oz
