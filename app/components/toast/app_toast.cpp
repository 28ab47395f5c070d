/*
 * Turns a message and a tone into the full ToastData that ToastManager shows. The four tone
 * shortcuts all go through show(), which takes from the tone whatever the options leave unset.
 */
#include "components/toast/app_toast.h"

#include "components/toast/toast_manager.h"

namespace oz {

void AppToast::show(const QString &message, ToastTone tone, const ToastOptions &options)
{
    // The colour follows the tone alone, while icon and duration can be overridden: an error with
    // no options stays 6 seconds. The initialisers must keep ToastData's declaration order; look
    // is left out and takes its default.
    ToastManager::instance().show({
        .message = message,
        .subtitle = options.subtitle,
        .icon = options.icon.value_or(defaultToastIcon(tone)),
        .color = toastColor(tone),
        .duration = options.duration.value_or(defaultToastDuration(tone)),
        .id = ToastManager::nextId(),
        .afterShown = options.afterShown,
    });
}

void AppToast::success(const QString &message, const ToastSubtitle &extra)
{
    show(message, ToastTone::success, {.subtitle = extra.subtitle});
}

void AppToast::error(const QString &message, const ToastSubtitle &extra)
{
    show(message, ToastTone::error, {.subtitle = extra.subtitle});
}

void AppToast::warning(const QString &message, const ToastSubtitle &extra)
{
    show(message, ToastTone::warning, {.subtitle = extra.subtitle});
}

void AppToast::info(const QString &message, const ToastSubtitle &extra)
{
    show(message, ToastTone::info, {.subtitle = extra.subtitle});
}

void AppToast::init(tk::NavigatorKey navigatorKey)
{
    ToastManager::instance().init(std::move(navigatorKey));
}

} // namespace oz
