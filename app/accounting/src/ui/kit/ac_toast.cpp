/*
 * Fills in the shared ToastManager's toast with the accounting look and shows it on the root
 * navigator's overlay; the error flag picks the icon, the colours and the duration together.
 */
#include "accounting/src/ui/kit/ac_toast.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "components/toast/toast_manager.h"
#include "core/theme/accounting_tokens.h"

#include <toolkit/navigation/navigator.h>

namespace oz::accounting {

ToastLook acToastLook(bool error)
{
    // Both icon colours are wrapped in LookColour so that the conditional has a single type.
    return {.radius = radius::ac::kToast,
            .surface = colours::ac::kSidebar,
            .iconInk = error ? LookColour(colours::ac::kToastErrorIcon) : LookColour(colours::ac::kToastSuccessIcon),
            .pointerHolds = false};
}

void showAcToast(const QWidget *context, const QString &message, bool error)
{
    // Without a root navigator there is no overlay to show on, so the message is dropped and the
    // caller is not told.
    tk::Navigator *root = acRootNavigatorOf(context);
    if (!root)
        return;
    ToastManager::instance().show({.message = message,
                                   .icon = error ? ToastIcon::exclamationCircle : ToastIcon::tickCircle,
                                   .color = error ? AcColors::red() : AcColors::green(),
                                   .duration = error ? kAcToastError : kAcToastSuccess,
                                   .id = ToastManager::nextId(),
                                   .look = acToastLook(error)},
                                  root->overlay());
}

} // namespace oz::accounting
