#pragma once
// "Add bank or cash account": name, bank or cash, a code proposed from the existing bank codes,
// and an optional opening balance posted on a date. The server creates the account and posts
// the opening balance; nothing is checked here.
#include "accounting/src/data/enums.h"
#include "accounting/src/domain/money.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QObject>

class QWidget;

namespace oz::accounting {

class AcDateField;
template <typename T>
class AcDropdown;
class AcMoneyField;
class AcTextField;

class NewBankAccountDialog final : public QObject
{
    Q_OBJECT
public:
    explicit NewBankAccountDialog(tk::Ref ref);

    // The dialog's view, which owns this.
    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] RoleButton *addButton() const { return m_add; }
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    [[nodiscard]] AcTextField *codeField() const { return m_code; }
    [[nodiscard]] AcMoneyField *openingField() const { return m_opening; }

private:
    QCoro::Task<> add();

    tk::Ref m_ref;
    Money m_money;
    AccountSubtype m_subtype = AccountSubtype::bank;
    QDate m_openingDate;
    bool m_busy = false;
    AcTextField *m_name = nullptr;
    AcDropdown<AccountSubtype> *m_type = nullptr;
    AcTextField *m_code = nullptr;
    AcDateField *m_date = nullptr;
    AcMoneyField *m_opening = nullptr;
    RoleButton *m_add = nullptr;
    ModalShell *m_dialog = nullptr;
};

void showNewBankAccountDialog(const QWidget *context);

} // namespace oz::accounting
