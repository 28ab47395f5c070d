#pragma once
// The one way an accounting page runs a server call the user started: it awaits the action and
// tells the outcome with a toast, an accounting failure's own message, any other failure as
// "Something went wrong: " and its text, and on success the given text (none: nothing shown).
// It never throws; the caller branches on the answer, true only when the action completed.
// No toast once `context` is gone.
//
//   const bool saved = co_await tk::guarded(this, runGuarded(this, saveContact(books, draft), QStringLiteral("Contact saved")));
//   if (saved)
//       closeAcDialog(this, id);
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class QWidget;

namespace oz::accounting {

class AcButton;

[[nodiscard]] QCoro::Task<bool> runGuarded(QWidget *context, QCoro::Task<> action, std::optional<QString> success = std::nullopt);

// runGuarded with `button` busy while the action runs; `button` belongs to `context` (a
// dialog's footer), so nothing touches it once `context` is gone.
[[nodiscard]] QCoro::Task<bool> runGuardedBusy(QWidget *context, AcButton *button, QCoro::Task<> action,
                                               std::optional<QString> success = std::nullopt);

} // namespace oz::accounting
