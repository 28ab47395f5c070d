#pragma once
// The one way an accounting page runs a server call the user started: tk::guardedCall with the
// module's toasts. It awaits the action and tells the outcome with a toast, an accounting
// failure's own message, any other failure as "Something went wrong: " and its text, and on
// success the given text (none: nothing shown). The answer is true, or the action's result,
// only when the action completed; a failure is never thrown on, only tk::ContextDestroyed passes
// (the caller's object went; tk::launch ends the task quietly). No toast once `context` is gone.
//
//   const bool saved = co_await tk::guarded(this, runGuarded(this, saveContact(m_ref, draft), QStringLiteral("Contact saved")));
//   if (saved)
//       closeAcDialog(this, id);
//
// An action with a result (an intent that answers the new record's id) gives the result once it
// completed, none otherwise:
//
//   const std::optional<QString> added = co_await tk::guarded(this, runGuarded(this, addBankAccount(m_ref, draft)));
#include "accounting/src/ui/kit/ac_button.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

namespace oz::accounting {

// What the module tells of a failure: an accounting failure's own message, any other as
// "Something went wrong: " and its text. A dialog that shows it in place hands tk::guardedCall
// a handler that does.
[[nodiscard]] QString acFailureText(std::exception_ptr error);
// The failure toast of runGuarded, shown on `context` while it lives.
[[nodiscard]] tk::ErrorHandler acFailureToast(QWidget *context);
// The success toast of runGuarded, if there is a text and `context` lives.
void showAcSuccess(const QPointer<QWidget> &context, const std::optional<QString> &success);

template<typename T>
[[nodiscard]] QCoro::Task<tk::GuardedAnswer<T>> runGuarded(QWidget *context, QCoro::Task<T> action,
                                                           std::optional<QString> success = std::nullopt)
{
    const QPointer<QWidget> alive(context);
    // Built before the await: GCC 12 destroys a temporary of a co_await expression twice.
    const tk::ErrorHandler toastFailure = acFailureToast(context);
    tk::GuardedAnswer<T> done = co_await tk::guardedCall(std::move(action), toastFailure);
    if (done)
        showAcSuccess(alive, success);
    co_return done;
}

// runGuarded with `button` busy while the action runs; `button` belongs to `context` (a
// dialog's footer), so nothing touches it once `context` is gone.
template<typename T>
[[nodiscard]] QCoro::Task<tk::GuardedAnswer<T>> runGuardedBusy(QWidget *context, RoleButton *button, QCoro::Task<T> action,
                                                               std::optional<QString> success = std::nullopt)
{
    button->setBusy(true);
    QCoro::Task<tk::GuardedAnswer<T>> run = runGuarded(context, std::move(action), std::move(success));
    tk::GuardedAnswer<T> done = co_await tk::guarded(context, std::move(run));
    button->setBusy(false);
    co_return done;
}

} // namespace oz::accounting
