#pragma once
// The accounting module's yes-or-no question: a 440-wide dialog with the message and two
// buttons, the confirming one red for what cannot be undone. Only the confirming button
// answers true; Cancel, the cross, the scrim and Escape answer false.
//
//   const bool sure = co_await tk::guarded(this, confirmAc(this, {.title = "Void invoice?",
//       .message = "It stays in the books as void.", .confirmLabel = "Void", .destructive = true}));
#include <toolkit/async/future.h>

#include <QString>

class QWidget;

namespace oz::accounting {

struct AcConfirm {
    QString title;
    QString message;
    QString confirmLabel;
    QString cancelLabel = QStringLiteral("Cancel");
    bool destructive = false;
};

inline constexpr int kAcConfirmWidth = 440;

[[nodiscard]] tk::Future<bool> confirmAc(const QWidget *context, AcConfirm question);

} // namespace oz::accounting
