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
//
// An action with a result (an intent that answers the new record's id) gives the result once it
// completed, none otherwise:
//
//   const std::optional<QString> added = co_await tk::guarded(this, runGuarded(this, addBankAccount(m_ref, draft)));
#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <type_traits>

class QWidget;

namespace oz::accounting {

class AcButton;

[[nodiscard]] QCoro::Task<bool> runGuarded(QWidget *context, QCoro::Task<> action, std::optional<QString> success = std::nullopt);

namespace detail {
template <typename T>
QCoro::Task<> awaitInto(QCoro::Task<T> action, std::shared_ptr<std::optional<T>> result)
{
    *result = co_await std::move(action);
}
} // namespace detail

template <typename T>
    requires(!std::is_void_v<T>)
[[nodiscard]] QCoro::Task<std::optional<T>> runGuarded(QWidget *context, QCoro::Task<T> action,
                                                       std::optional<QString> success = std::nullopt)
{
    auto result = std::make_shared<std::optional<T>>();
    if (!co_await runGuarded(context, detail::awaitInto(std::move(action), result), std::move(success)))
        co_return std::nullopt;
    co_return std::move(*result);
}

// runGuarded with `button` busy while the action runs; `button` belongs to `context` (a
// dialog's footer), so nothing touches it once `context` is gone.
[[nodiscard]] QCoro::Task<bool> runGuardedBusy(QWidget *context, AcButton *button, QCoro::Task<> action,
                                               std::optional<QString> success = std::nullopt);

} // namespace oz::accounting
