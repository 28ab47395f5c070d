/*
 * Builds the dialog that creates or edits one account of the chart, and runs its save and delete.
 * The dropdowns and the switch write each choice into members, while the text fields are read only
 * when saving. Save and Delete launch coroutines that share one busy flag, call the chart intents
 * and close the dialog on success. The AccountDialog object becomes a child of the dialog it
 * builds, so the two share a lifetime.
 */
#include "accounting/src/ui/screens/accounts/account_dialog.h"

#include "accounting/src/intents/chart_intents.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kAccountDialogWidth = 560;

// Each entry leads with the label of the type its subtype belongs to, so choosing a subtype here
// settles the type as well.
std::vector<std::pair<AccountSubtype, QString>> accountTypeItems()
{
    std::vector<std::pair<AccountSubtype, QString>> items;
    for (const AccountSubtype subtype : enumValues<AccountSubtype>())
        items.emplace_back(subtype, QString(label(type(subtype))) + QStringLiteral(" – ") + label(subtype));
    return items;
}

// Archived codes are not offered; an account that has one shows no selection yet keeps it.
std::vector<std::pair<std::optional<QString>, QString>> accountTaxItems(const std::vector<TaxCode> &codes)
{
    // The empty id is a real choice: picking "None" saves the account without a default tax code.
    std::vector<std::pair<std::optional<QString>, QString>> items{{std::nullopt, QStringLiteral("None")}};
    for (const TaxCode &code : codes)
        if (code.isActive)
            items.emplace_back(code.id, code.code + QStringLiteral(" · ") + code.name);
    return items;
}

} // namespace

// Initial values come from m_edited, since the account parameter has been moved from; a new
// account starts as an active operating expense without a tax code. The lookups callback refills
// the tax field and passes m_taxCodeId along, so a choice already made is kept. It uses
// m_taxField, which the body creates, so it relies on not running before then.
AccountDialog::AccountDialog(tk::Ref ref, std::optional<Account> account)
    : m_ref(std::move(ref)), m_edited(std::move(account)),
      m_lookups(m_ref, this, [this] { m_taxField->setItems(accountTaxItems(m_lookups.taxCodes()), m_taxCodeId); }),
      m_subtype(m_edited ? m_edited->subtype : AccountSubtype::operatingExpense),
      m_taxCodeId(m_edited ? m_edited->defaultTaxCodeId : std::nullopt), m_active(m_edited ? m_edited->isActive : true)
{
    // True only for an existing account with a system role. It locks the type field and leaves out
    // the Active switch and the Delete button, so m_activeRow and m_delete are set only when
    // editing an ordinary account.
    const bool system = m_edited && m_edited->systemRole;
    m_code = new AcTextField({.label = QStringLiteral("Code"), .text = m_edited ? m_edited->code : QString()});
    m_code->setObjectName(QStringLiteral("accountCode"));
    m_name = new AcTextField({.label = QStringLiteral("Name"), .text = m_edited ? m_edited->name : QString()});
    m_name->setObjectName(QStringLiteral("accountName"));
    m_typeField = new AcDropdown<AccountSubtype>({.label = QStringLiteral("Type"),
                                                  .value = m_subtype,
                                                  .items = accountTypeItems(),
                                                  .onChanged = [this](const AccountSubtype &subtype) {
                                                      // save() reads the member, not the field, so both
                                                      // are set to the same choice.
                                                      m_subtype = subtype;
                                                      m_typeField->setValue(subtype);
                                                  }});
    m_typeField->setObjectName(QStringLiteral("accountType"));
    m_typeField->setEnabled(!system);
    m_taxField = new AcDropdown<std::optional<QString>>({.label = QStringLiteral("Default tax code"),
                                                         .value = m_taxCodeId,
                                                         .items = accountTaxItems(m_lookups.taxCodes()),
                                                         .onChanged = [this](const std::optional<QString> &id) {
                                                             m_taxCodeId = id;
                                                             m_taxField->setValue(id);
                                                         }});
    m_taxField->setObjectName(QStringLiteral("accountTax"));
    m_description = new AcTextField({.label = QStringLiteral("Description"),
                                     .text = m_edited ? m_edited->description.value_or(QString()) : QString(),
                                     .maxLines = 2});
    m_description->setObjectName(QStringLiteral("accountDescription"));

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    column->addWidget(new AcFormGrid({m_code, m_name, m_typeField, m_taxField}, 2, 14));
    column->addWidget(m_description);
    // Without the switch m_active keeps its starting value: true for a new account, the stored
    // state for a system one.
    if (m_edited && !system) {
        m_activeRow = new AcSwitchRow(QStringLiteral("Active"), QStringLiteral("Archived accounts can't be posted to"), m_active,
                                      [this](bool active) {
                                          m_active = active;
                                          m_activeRow->setValue(active);
                                      });
        m_activeRow->setObjectName(QStringLiteral("accountActive"));
        column->addWidget(m_activeRow);
    }

    std::vector<QWidget *> actions;
    if (m_edited && !system) {
        m_delete = acButton(QStringLiteral("Delete"), ButtonRole::ghost, [this] {
            // One flag covers both actions, so Delete is also ignored while a save is running, and
            // Save while a delete is.
            if (!m_busy)
                tk::launch(this, remove());
        });
        m_delete->setObjectName(QStringLiteral("accountDelete"));
        actions.push_back(m_delete);
    }
    // Cancel does not look at m_busy, so the dialog can be closed during a running call; both
    // coroutines therefore await through tk::guarded on this object.
    actions.push_back(acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); }));
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] {
        if (!m_busy)
            tk::launch(this, save());
    });
    m_save->setObjectName(QStringLiteral("accountSave"));
    actions.push_back(m_save);
    m_dialog = acDialog({.title = m_edited ? QStringLiteral("Edit ") + m_edited->code + QLatin1Char(' ') + m_edited->name : QStringLiteral("New account"),
         .subtitle = system ? QStringLiteral("System account: its type is fixed, but you can rename and renumber it.") : QString(),
         .body = form,
         .actions = std::move(actions),
         .width = kAccountDialogWidth});
    m_dialog->setObjectName(QStringLiteral("accountDialog"));
    // Qt deletes children with their parent, so this object lasts as long as the dialog whose
    // callbacks capture it. It can only be done here, once the dialog exists.
    setParent(m_dialog);
}

// The flag blocks both actions, while only the pressed button is shown as busy.
void AccountDialog::setBusy(RoleButton *pressed, bool busy)
{
    m_busy = busy;
    pressed->setBusy(busy);
}

QCoro::Task<> AccountDialog::save()
{
    // A description of nothing but spaces is saved as none; code and name are handed on as typed.
    const QString description = m_description->text().trimmed();
    // No id asks for a new account, an id for a change to that one. The input is copied out before
    // the wait, so later typing does not alter the running save.
    AccountInput input{.id = m_edited ? std::optional(m_edited->id) : std::nullopt,
                       .code = m_code->text(),
                       .name = m_name->text(),
                       .subtype = m_subtype,
                       .description = description.isEmpty() ? std::nullopt : std::optional(description),
                       .defaultTaxCodeId = m_taxCodeId,
                       .isActive = m_active};
    setBusy(m_save, true);
    QCoro::Task<QString> call = saveChartAccount(m_ref, std::move(input));
    const std::optional<QString> saved = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), QStringLiteral("Account saved")));
    // Cleared before the result is looked at, so that after a failure the buttons work again. An
    // empty result leaves the dialog open with its entries intact.
    setBusy(m_save, false);
    if (saved)
        closeAcDialog(m_dialog);
}

QCoro::Task<> AccountDialog::remove()
{
    setBusy(m_delete, true);
    // m_edited is set here, because the button that starts this is made only for an existing
    // account.
    QCoro::Task<> call = deleteChartAccount(m_ref, m_edited->id);
    const bool deleted = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), QStringLiteral("Account deleted")));
    setBusy(m_delete, false);
    if (deleted)
        closeAcDialog(m_dialog);
}

// The account is captured by value, so the factory does not depend on the caller's object. It
// hands back the dialog, which owns the new AccountDialog as its child.
void showAccountDialog(const QWidget *context, const std::optional<Account> &account)
{
    (void)showAcDialog(context, [account](tk::Ref ref) -> QWidget * { return (new AccountDialog(std::move(ref), account))->dialog(); });
}

} // namespace oz::accounting
