#pragma once
// What the user is told when a project is pinned to the sidebar or unpinned (the pins
// themselves are the session's PinnedProjectsNotifier).
#include "components/toast/toast_tone.h"

#include <QString>

namespace oz {

struct PinNotice {
    QString message;
    ToastTone tone = ToastTone::info;
    friend bool operator==(const PinNotice &, const PinNotice &) = default;
};

// Shorter for a pin in a phone-wide window, which has no sidebar to name.
[[nodiscard]] PinNotice pinNotice(bool pinned, bool wideWindow);

} // namespace oz
