#pragma once
// The four tones of a toast, with their fixed colours (never re-toned for dark mode, so a
// success looks the same everywhere), default icons and default durations.
#include "components/toast/toast_icon.h"

#include <QColor>

#include <chrono>

namespace oz {

enum class ToastTone { success, error, warning, info };

[[nodiscard]] QColor toastColor(ToastTone tone);
[[nodiscard]] ToastIcon defaultToastIcon(ToastTone tone);
// Errors stay longer: they usually need reading.
[[nodiscard]] std::chrono::milliseconds defaultToastDuration(ToastTone tone);

} // namespace oz
