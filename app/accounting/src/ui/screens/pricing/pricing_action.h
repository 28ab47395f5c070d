#pragma once
// How a pricing dialog acts. Its footer: a ghost button that takes the record away (only for a
// record that exists), Cancel and Save; while the call of either runs its button is busy and a
// press of the other sends nothing. The call runs inside runGuarded (a failure's message as an
// error toast, `success` when given) and the answer is true when it completed; the dialog
// stays open otherwise with everything typed.
//
//   PricingDialogButtons buttons = pricingDialogButtons(this, {.removeLabel = "Remove", .removable = bool(m_item),
//       .remove = [this] { return remove(); }, .save = [this] { return save(); }, .cancel = [this] { closeAcDialog(m_dialog); }});
//   ...
//   if (co_await runPricingAction(m_dialog, m_buttons.save, saveCall(...), QStringLiteral("Price saved")))
//       closeAcDialog(m_dialog);
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace oz::accounting {


struct PricingDialogActions {
    QString removeLabel;
    bool removable = false;
    std::function<QCoro::Task<>()> remove;
    std::function<QCoro::Task<>()> save;
    std::function<void()> cancel;
};

struct PricingDialogButtons {
    RoleButton *remove = nullptr; // null when there is nothing to remove
    RoleButton *save = nullptr;
    std::vector<QWidget *> row; // the footer, left to right
};

// The buttons' coroutines run for `owner`.
[[nodiscard]] PricingDialogButtons pricingDialogButtons(QObject *owner, PricingDialogActions actions);

// runGuardedBusy on the dialog: true, or the call's result, once it completed.
template<typename T>
[[nodiscard]] QCoro::Task<tk::GuardedAnswer<T>> runPricingAction(ModalShell *dialog, RoleButton *button, QCoro::Task<T> call,
                                                                 std::optional<QString> success = std::nullopt)
{
    return runGuardedBusy(dialog, button, std::move(call), std::move(success));
}

} // namespace oz::accounting
