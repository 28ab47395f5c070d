#pragma once
// The kit's toast (ToastManager) in the accounting look, over the window of the asking view: one
// card near the bottom, a green bar and a check for a success (3 s), a red bar and an exclamation
// for an error (6 s), gone by itself on the toolkit clock; the pointer does not hold it. A new
// toast replaces the one on show.
//
//   showAcToast(this, QStringLiteral("Account saved"));
//   showAcToast(this, error.message(), true);
#include "components/toast/toast_data.h"

#include <QString>

#include <chrono>

class QWidget;

namespace oz::accounting {

inline constexpr std::chrono::milliseconds kAcToastSuccess{3000};
inline constexpr std::chrono::milliseconds kAcToastError{6000};

[[nodiscard]] ToastLook acToastLook(bool error);

// Shows the toast over the window `context` is in; nothing when it is in no page stack.
void showAcToast(const QWidget *context, const QString &message, bool error = false);

} // namespace oz::accounting
