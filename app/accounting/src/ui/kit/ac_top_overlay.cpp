/*
 * Picks the overlay for a popover: the root navigator's when the control has one, else the one
 * kitOverlayFor gives.
 */
#include "accounting/src/ui/kit/ac_top_overlay.h"

#include "accounting/src/ui/kit/ac_routes.h"
#include "components/form_kit/kit_overlay.h"

#include <toolkit/navigation/navigator.h>

namespace oz::accounting {

tk::Overlay *acTopOverlayFor(QWidget *control)
{
    if (tk::Navigator *root = acRootNavigatorOf(control))
        return root->overlay();
    return kitOverlayFor(control);
}

} // namespace oz::accounting
