#pragma once
// The kit's yes-or-no question (confirm) in the accounting look: a 440-wide accounting dialog
// whose body is the message and whose footer holds the secondary cancel button and the confirming
// one, red for what cannot be undone. Only the confirming button answers true; Cancel, the cross,
// the scrim and Escape answer false.
//
//   const bool sure = co_await tk::guarded(this, confirmAc(this, {.title = "Void invoice?",
//       .message = "It stays in the books as void.", .confirmLabel = "Void", .destructive = true}));
#include "components/confirm_dialog.h"

#include <toolkit/async/future.h>

class QWidget;

namespace oz::accounting {

inline constexpr int kAcConfirmWidth = 440;

[[nodiscard]] const ConfirmLook &acConfirmLook();

// confirm() in that look.
[[nodiscard]] tk::Future<bool> confirmAc(const QWidget *context, ConfirmRequest question);

} // namespace oz::accounting
