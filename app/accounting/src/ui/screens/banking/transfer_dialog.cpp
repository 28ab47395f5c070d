/*
 * Runs the form for moving money between two cash accounts. The pickers and the date field write
 * their choices into members as they change, while the amount and narration are read from their
 * fields on submit. submit() collects these into a draft and stops at a refusal; otherwise
 * transfer() sends it and closes the dialog on success. The dialog widget owns the controller
 * object, so both live and die together.
 */
#include "accounting/src/ui/screens/banking/transfer_dialog.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/intents/banking_intents.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

namespace oz::accounting {
namespace {

// Items are account ids, and the text shown comes from a separate map: code 1010 named Petty cash
// reads "1010 · Petty cash". The label callback captures that map by value because the picker goes
// on using it after this function returns.
AcPickerField<QString> *transferAccountPicker(const QString &label, const std::optional<QString> &value, const Lookups &lookups,
                                              std::function<void(const std::optional<QString> &)> onChanged)
{
    std::vector<QString> ids;
    QHash<QString, QString> labels;
    for (const Account &account : lookups.cashAccounts()) {
        ids.push_back(account.id);
        labels.insert(account.id, account.code + QStringLiteral(" · ") + account.name);
    }
    return new AcPickerField<QString>({.label = label,
                                       .value = value,
                                       .items = std::move(ids),
                                       .labelOf = [labels](const QString &id) { return labels.value(id); },
                                       .onChanged = std::move(onChanged),
                                       .hint = QStringLiteral("Select…")});
}

} // namespace

// Members are initialised in the order the class declares them, so m_ref must stay ahead of
// m_money and m_lookups, which are both built from it. The From picker starts on the given
// account, or empty if there is none; To starts empty.
TransferDialog::TransferDialog(tk::Ref ref, std::optional<QString> fromAccountId)
    : m_ref(std::move(ref)), m_money(m_ref.read(moneyProvider)), m_lookups(std::make_unique<Lookups>(m_ref, this, [] {})),
      m_from(std::move(fromAccountId)), m_date(today())
{
    auto *from = transferAccountPicker(QStringLiteral("From"), m_from, *m_lookups, [this](const std::optional<QString> &id) { m_from = id; });
    from->setObjectName(QStringLiteral("transferFrom"));
    auto *to = transferAccountPicker(QStringLiteral("To"), m_to, *m_lookups, [this](const std::optional<QString> &id) { m_to = id; });
    to->setObjectName(QStringLiteral("transferTo"));
    m_amount = new AcMoneyField({.label = QStringLiteral("Amount")}, m_money);
    m_amount->setObjectName(QStringLiteral("transferAmount"));
    m_dateField = new AcDateField({.label = QStringLiteral("Date"),
                                   .value = m_date,
                                   .onChanged = [this](std::optional<QDate> day) {
                                       // Clearing the field leaves m_date as it was, and the line
                                       // below writes it back, so the form always holds a date to
                                       // send.
                                       if (day)
                                           m_date = *day;
                                       m_dateField->setValue(m_date);
                                   }});
    m_dateField->setObjectName(QStringLiteral("transferDate"));
    m_memo = new AcTextField({.label = QStringLiteral("Narration (optional)")});
    m_memo->setObjectName(QStringLiteral("transferMemo"));

    m_transfer = acButton(QStringLiteral("Transfer"), ButtonRole::primary, [this] { submit(); });
    m_transfer->setObjectName(QStringLiteral("transferSubmit"));
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_dialog = acDialog({.title = QStringLiteral("Transfer money"),
                             .subtitle = QStringLiteral("Between your own bank and cash accounts"),
                             .body = new AcFormGrid({from, to, m_amount, m_dateField, m_memo}, 2, 14),
                             .actions = {cancel, m_transfer},
                             .width = 520});
    m_dialog->setObjectName(QStringLiteral("transferDialog"));
    // Hands ownership to the dialog, which has to exist by now. The button and field callbacks
    // capture this, so the object must last as long as the widgets that call it.
    setParent(m_dialog);
}

// Defined where Lookups is a complete type, as the unique_ptr member needs that to delete it.
TransferDialog::~TransferDialog() = default;

// A refused draft shows its reason as a toast and sends nothing, leaving the form as it is. While
// a transfer is under way, further calls return at once, so one form cannot post the same transfer
// twice in parallel.
void TransferDialog::submit()
{
    if (m_busy)
        return;
    TransferDraft draft{.fromAccountId = m_from,
                        .toAccountId = m_to,
                        .amountMinor = m_money.parse(m_amount->text()),
                        .date = m_date,
                        .memo = m_memo->text()};
    if (const std::optional<QString> refusal = transferRefusal(draft)) {
        showAcToast(m_dialog, *refusal, true);
        return;
    }
    tk::launch(this, transfer(std::move(draft)));
}

// Takes the draft by value because the coroutine can still be running after submit() has returned
// and its locals are gone.
QCoro::Task<> TransferDialog::transfer(TransferDraft draft)
{
    m_busy = true;
    m_transfer->setBusy(true);
    QCoro::Task<> call = transferFunds(m_ref, std::move(draft));
    const bool done = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), QStringLiteral("Transfer recorded")));
    // Reset on failure too, so the user can correct the form, which stays open with its entries,
    // and press Transfer again.
    m_busy = false;
    m_transfer->setBusy(false);
    if (done)
        closeAcDialog(m_dialog);
}

// The pointer to the new object is not kept, since its dialog already owns it. The account id is
// captured by value, so the builder does not depend on the caller's reference.
void showTransferDialog(const QWidget *context, const std::optional<QString> &fromAccountId)
{
    (void)showAcDialog(context,
                       [fromAccountId](tk::Ref ref) -> QWidget * { return (new TransferDialog(std::move(ref), fromAccountId))->dialog(); });
}

} // namespace oz::accounting
