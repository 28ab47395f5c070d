/*
 * Runs the dialog that records the payment or refund of a filed return. The sign of the filed net
 * decides the wording, while the amount is shown without a sign. m_chosen and m_date hold what
 * will be sent; the two fields report changes into them and are then set from them again.
 * refreshAccounts runs at construction, after each choice and when the lookups report a change.
 * The button launches record(), which closes the dialog once the call succeeds.
 */
#include "accounting/src/ui/screens/tax/pay_return_dialog.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/account_search.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/intents/tax_intents.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/tax/tax_field_pair.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

namespace oz::accounting {
namespace {

constexpr int kPayReturnWidth = 460;

} // namespace

// m_ref is declared before m_lookups, so the lookups receive the filled member and not the
// parameter that was moved from.
PayReturnDialog::PayReturnDialog(tk::Ref ref, TaxReturn filed)
    : m_ref(std::move(ref)), m_filed(std::move(filed)), m_lookups(m_ref, this, [this] { refreshAccounts(); }), m_date(today())
{
    m_account = new AcPickerField<Account>({.label = isPayment() ? QStringLiteral("Paid from") : QStringLiteral("Received into"),
                                            .labelOf = &accountLabel,
                                            .onChanged = [this](const std::optional<Account> &account) {
                                                // The picker cannot be cleared: a choice only replaces another.
                                                if (account)
                                                    m_chosen = account;
                                                // Also runs for an empty choice, which puts the
                                                // account in m_chosen back into the field.
                                                refreshAccounts();
                                            },
                                            .hint = QStringLiteral("Select…")});
    m_account->setObjectName(QStringLiteral("payReturnAccount"));
    m_dateField = new AcDateField({.label = QStringLiteral("Date"),
                                   .value = m_date,
                                   .onChanged =
                                       [this](std::optional<QDate> day) {
                                           // An emptied field does not clear the date: the last
                                           // day stays in m_date and is written back, so there is
                                           // always a date to send.
                                           if (day)
                                               m_date = *day;
                                           m_dateField->setValue(m_date);
                                       },
                                   .hint = QStringLiteral("Select date")});
    m_dateField->setObjectName(QStringLiteral("payReturnDate"));

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_record = acButton(QStringLiteral("Record"), ButtonRole::primary, [this] {
        // record() dereferences m_chosen without a check of its own, so this condition must stay
        // in front of it.
        if (!m_busy && m_chosen)
            tk::launch(this, record());
    });
    m_record->setObjectName(QStringLiteral("payReturnRecord"));
    // A net of -12345 is shown as the amount 12345; the title says that it is a refund.
    const qint64 amount = m_filed.netMinor < 0 ? -m_filed.netMinor : m_filed.netMinor;
    m_dialog = acDialog({.title = isPayment() ? QStringLiteral("Record tax payment") : QStringLiteral("Record tax refund"),
                             .subtitle = m_ref.read(moneyProvider).format(amount),
                             .body = taxFieldPair(m_account, m_dateField),
                             .actions = {cancel, m_record},
                             .width = kPayReturnWidth});
    m_dialog->setObjectName(QStringLiteral("payReturnDialog"));
    // Ties this object's life to the dialog, whose buttons and fields call back into it.
    setParent(m_dialog);
    // Rewrites the subtitle when the money format changes while the dialog is open.
    m_ref.watch(moneyProvider, this, [this, amount](const Money &money) { m_dialog->setSubtitle(money.format(amount)); });
    refreshAccounts();
}

void PayReturnDialog::refreshAccounts()
{
    // The default bank account is looked for only while nothing is chosen, so a later change of
    // the lookups never replaces a choice. If none is found now, the next call tries again.
    if (!m_chosen)
        m_chosen = accountWithRole(m_lookups.accounts(), SystemAccountRole::defaultBank);
    m_account->setItems(m_lookups.cashAccounts());
    m_account->setValue(m_chosen);
}

QCoro::Task<> PayReturnDialog::record()
{
    // Marked busy before the call is made, so a second press cannot record the same settlement
    // twice while this one is pending.
    m_busy = true;
    m_record->setBusy(true);
    QCoro::Task<> call = recordTaxPayment(m_ref, m_filed.id, m_chosen->id, m_date);
    const QString success = isPayment() ? QStringLiteral("Payment recorded") : QStringLiteral("Refund recorded");
    const bool recorded = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), success));
    m_busy = false;
    m_record->setBusy(false);
    // After a failure the dialog stays open with the account and date as they were, and the button
    // works again.
    if (recorded)
        closeAcDialog(m_dialog);
}

// The return is captured by copy, so the builder does not rely on the caller's reference.
void showPayReturnDialog(const QWidget *context, const TaxReturn &filed)
{
    (void)showAcDialog(context, [filed](tk::Ref ref) -> QWidget * { return (new PayReturnDialog(std::move(ref), filed))->dialog(); });
}

} // namespace oz::accounting
