/*
 * Collects the details of a new bank or cash account and sends them off as a draft. The
 * constructor builds the fields and the dialog around them, then makes the dialog its own parent,
 * so this object lives as long as the window does. The type and date are mirrored in members by
 * their callbacks, while name, code and opening balance are read from the fields when add() runs.
 * The dialog closes after a successful add and stays open with its input after a failed one.
 */
#include "accounting/src/ui/screens/banking/new_bank_account_dialog.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/intents/banking_intents.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/banking/banking_rules.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QTimer>

namespace oz::accounting {

NewBankAccountDialog::NewBankAccountDialog(tk::Ref ref)
    : m_ref(std::move(ref)), m_money(m_ref.read(moneyProvider)), m_openingDate(today())
{
    // Read once and not watched, so the suggested code does not change under the user's typing. If
    // no accounts are loaded yet, the empty list gives 1030.
    const tk::AsyncValue<std::vector<Account>> accounts = m_ref.read(accountsProvider);
    m_name = new AcTextField({.label = QStringLiteral("Name"), .hint = QStringLiteral("e.g. First City Bank – ") + m_money.code()});
    m_name->setObjectName(QStringLiteral("bankAccountName"));
    m_type = new AcDropdown<AccountSubtype>({.label = QStringLiteral("Type"),
                                             .value = m_subtype,
                                             .items = {{AccountSubtype::bank, QStringLiteral("Bank")},
                                                       {AccountSubtype::cash, QStringLiteral("Cash / petty cash")}},
                                             .onChanged = [this](const AccountSubtype &subtype) {
                                                 m_subtype = subtype;
                                                 // The handler sets the chosen value on the dropdown
                                                 // itself, so that the field and m_subtype agree.
                                                 m_type->setValue(subtype);
                                             }});
    m_type->setObjectName(QStringLiteral("bankAccountType"));
    m_code = new AcTextField({.label = QStringLiteral("Account code"),
                              .text = suggestedCashAccountCode(accounts.value() ? *accounts.value() : std::vector<Account>{})});
    m_code->setObjectName(QStringLiteral("bankAccountCode"));
    m_opening = new AcMoneyField({.label = QStringLiteral("Opening balance")}, m_money);
    m_opening->setObjectName(QStringLiteral("bankAccountOpening"));
    m_date = new AcDateField({.label = QStringLiteral("Opening balance date"),
                              .value = m_openingDate,
                              .onChanged = [this](std::optional<QDate> day) {
                                  // The opening date is never empty: clearing the field puts the
                                  // last valid day back, starting with today.
                                  if (day)
                                      m_openingDate = *day;
                                  m_date->setValue(m_openingDate);
                              }});
    m_date->setObjectName(QStringLiteral("bankAccountDate"));

    m_add = acButton(QStringLiteral("Add account"), ButtonRole::primary, [this] {
        // A second press while a request is running is ignored, so one account is not added twice.
        if (!m_busy)
            tk::launch(this, add());
    });
    m_add->setObjectName(QStringLiteral("bankAccountAdd"));
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_dialog = acDialog({.title = QStringLiteral("Add bank or cash account"),
                             .body = new AcFormGrid({m_name, m_type, m_code, m_opening, m_date}, 2, 14),
                             .actions = {cancel, m_add},
                             .width = 520});
    m_dialog->setObjectName(QStringLiteral("newBankAccountDialog"));
    // No parent was given at construction; from here on the dialog owns this object and deletes
    // it.
    setParent(m_dialog);
    // Focus waits for the next turn of the event loop, as the dialog is not shown yet at this
    // point. With the editor as context, the call is dropped if the editor is destroyed first.
    QTimer::singleShot(0, m_name->editor(), [editor = m_name->editor()] { editor->setFocus(Qt::OtherFocusReason); });
}

QCoro::Task<> NewBankAccountDialog::add()
{
    // Set before the first suspension, so the button's check already sees it.
    m_busy = true;
    m_add->setBusy(true);
    // The draft is filled before the wait and does not pick up later edits. An opening balance
    // that gives no parsed amount is sent as 0.
    BankAccountDraft draft{.code = m_code->text(),
                           .name = m_name->text(),
                           .subtype = m_subtype,
                           .openingMinor = m_money.parse(m_opening->text()).value_or(0),
                           .openingDate = m_openingDate};
    QCoro::Task<std::optional<QString>> call = runGuarded(m_dialog, addBankAccount(m_ref, std::move(draft)), QStringLiteral("Account added"));
    // The wait is tied to this object because the lines after it use its members.
    const std::optional<QString> added = co_await tk::guarded(this, std::move(call));
    // Reset before the result is looked at, so that the user can correct the input and try again
    // after a failure.
    m_busy = false;
    m_add->setBusy(false);
    if (added)
        closeAcDialog(m_dialog);
}

void showNewBankAccountDialog(const QWidget *context)
{
    (void)showAcDialog(context, [](tk::Ref ref) -> QWidget * { return (new NewBankAccountDialog(std::move(ref)))->dialog(); });
}

} // namespace oz::accounting
