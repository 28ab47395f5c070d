#pragma once
// Settling a filed tax return: the payment of what it owes, or the refund it claims, through a
// bank or cash account (the default bank account until another is chosen) on a date. It sends
// nothing until an account is chosen, and closes once the books recorded it.
//
//   showPayReturnDialog(this, *period.filed);
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/tax_return.h"
#include "accounting/src/providers/lookups.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QObject>

#include <optional>

class QWidget;

namespace oz::accounting {

class AcDateField;
template<class T>
class AcPickerField;

class PayReturnDialog final : public QObject
{
    Q_OBJECT
public:
    PayReturnDialog(tk::Ref ref, TaxReturn filed);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcPickerField<Account> *accountField() const { return m_account; }
    [[nodiscard]] AcDateField *dateField() const { return m_dateField; }
    [[nodiscard]] RoleButton *recordButton() const { return m_record; }

private:
    [[nodiscard]] bool isPayment() const { return m_filed.netMinor > 0; }
    void refreshAccounts();
    QCoro::Task<> record();

    tk::Ref m_ref;
    TaxReturn m_filed;
    Lookups m_lookups;
    QDate m_date;
    std::optional<Account> m_chosen;
    bool m_busy = false;
    AcPickerField<Account> *m_account;
    AcDateField *m_dateField;
    RoleButton *m_record;
    ModalShell *m_dialog;
};

void showPayReturnDialog(const QWidget *context, const TaxReturn &filed);

} // namespace oz::accounting
