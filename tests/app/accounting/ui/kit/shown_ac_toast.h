#pragma once
// The accounting toast on show, as the kit's toast manager holds it, and whether it tells of a
// failure (its exclamation mark).
#include "components/toast/toast_manager.h"

namespace oz::accounting {

// The accounting toast on show, or nullptr.
inline const ToastData *shownAcToast()
{
    const std::optional<ToastData> &current = ToastManager::instance().current();
    return current && !current->look.pointerHolds ? &*current : nullptr;
}

inline bool isAcErrorToast(const ToastData &toast)
{
    return toast.icon == ToastIcon::exclamationCircle;
}

} // namespace oz::accounting
