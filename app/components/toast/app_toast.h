#pragma once
// The one way a screen tells the user that something worked or failed: a short message in one
// of four tones at the bottom of the window, one at a time, gone after a few seconds unless
// the pointer rests on it. Every call returns at once.
//
//   AppToast::success(tr("Task saved"));
//   AppToast::error(tr("Failed to load tasks"), {.subtitle = error.message()});
//   AppToast::show(tr("Printer offline"), ToastTone::warning, {.duration = std::chrono::seconds(10)});
#include "components/toast/toast_icon.h"
#include "components/toast/toast_tone.h"

#include <toolkit/navigation/navigator_key.h>

#include <QString>

#include <chrono>
#include <optional>

namespace oz {

struct ToastOptions {
    std::optional<std::chrono::milliseconds> duration; // the tone's default when unset
    std::optional<ToastIcon> icon;                      // the tone's icon when unset
    QString subtitle;
    // A notice of something that happened elsewhere: it waits for the toast on show to go
    // rather than replacing it, so that the user's own confirmation is read in full.
    bool afterShown = false;
};

struct ToastSubtitle {
    QString subtitle;
};

class AppToast final
{
public:
    AppToast() = delete;

    static void show(const QString &message, ToastTone tone, const ToastOptions &options = {});
    static void success(const QString &message, const ToastSubtitle &extra = {});
    static void error(const QString &message, const ToastSubtitle &extra = {});
    static void warning(const QString &message, const ToastSubtitle &extra = {});
    static void info(const QString &message, const ToastSubtitle &extra = {});

    // Binds toasts to that navigator's overlay: each session's App and the desktop shell call it
    // with the navigator key of their session's container.
    static void init(tk::NavigatorKey navigatorKey);
};

} // namespace oz
