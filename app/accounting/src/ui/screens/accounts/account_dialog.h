#pragma once
// Creating an account of the chart, or changing one: code, name, type, default tax code and
// description, and, for an ordinary account that exists, whether it is still posted to. A
// system account (used by the automatic postings) takes a new code and name, but keeps its type
// and can be neither archived nor deleted. The dialog checks nothing itself: the server decides,
// and a refusal leaves everything typed in place. Save and Delete are busy while their request
// runs, so a double press sends one request. It closes once the books took the change.
//
//   showAccountDialog(this, account);        // std::nullopt: a new account
#include "accounting/src/data/schema/account.h"
#include "accounting/src/providers/lookups.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class QWidget;

namespace oz::accounting {

class AcSwitchRow;
class AcTextField;
template<class T>
class AcDropdown;

class AccountDialog final : public QObject
{
    Q_OBJECT
public:
    AccountDialog(tk::Ref ref, std::optional<Account> account);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcTextField *codeField() const { return m_code; }
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    [[nodiscard]] AcTextField *descriptionField() const { return m_description; }
    [[nodiscard]] AcDropdown<AccountSubtype> *typeField() const { return m_typeField; }
    [[nodiscard]] AcDropdown<std::optional<QString>> *taxField() const { return m_taxField; }
    // Null for a new or a system account.
    [[nodiscard]] AcSwitchRow *activeRow() const { return m_activeRow; }
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }

private:
    QCoro::Task<> save();
    QCoro::Task<> remove();
    void setBusy(RoleButton *pressed, bool busy);

    tk::Ref m_ref;
    std::optional<Account> m_edited;
    Lookups m_lookups;
    AccountSubtype m_subtype;
    std::optional<QString> m_taxCodeId;
    bool m_active;
    bool m_busy = false;
    AcTextField *m_code;
    AcTextField *m_name;
    AcTextField *m_description;
    AcDropdown<AccountSubtype> *m_typeField;
    AcDropdown<std::optional<QString>> *m_taxField;
    AcSwitchRow *m_activeRow = nullptr;
    RoleButton *m_delete = nullptr;
    RoleButton *m_save;
    ModalShell *m_dialog;
};

void showAccountDialog(const QWidget *context, const std::optional<Account> &account);

} // namespace oz::accounting
