#pragma once
// The subtitle of the toast on screen, empty when there is none.
#include "components/toast/toast_manager.h"

#include <QString>

namespace oz::test {

inline QString toastSubtitle()
{
    const std::optional<ToastData> &current = ToastManager::instance().current();
    return current ? current->subtitle : QString();
}

} // namespace oz::test
