#pragma once
// Money received for, or paid against, one open document through a bank or cash account: the
// amount (what the document still owes at first), the date, the account (the default bank
// account until another is chosen) and a reference. A credit note or supplier credit records
// its refund. The dialog closes once the books recorded it.
//
//   showRecordPayment(this, document);
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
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
class AcMoneyField;
class AcTextField;
template<class T>
class AcPickerField;

// Money comes in for an invoice, a receipt and a supplier credit; it goes out otherwise.
[[nodiscard]] bool isIncomingPayment(DocumentKind kind);

class RecordPaymentDialog final : public QObject
{
    Q_OBJECT
public:
    RecordPaymentDialog(tk::Ref ref, TradeDocument document);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcMoneyField *amountField() const { return m_amount; }
    [[nodiscard]] AcDateField *dateField() const { return m_dateField; }
    [[nodiscard]] AcPickerField<Account> *accountField() const { return m_account; }
    [[nodiscard]] AcTextField *referenceField() const { return m_reference; }
    [[nodiscard]] RoleButton *recordButton() const { return m_record; }

private:
    void refreshAccounts();
    QCoro::Task<> record();

    tk::Ref m_ref;
    TradeDocument m_document;
    Lookups m_lookups;
    Money m_money;
    QDate m_date;
    std::optional<Account> m_chosen;
    bool m_busy = false;
    AcMoneyField *m_amount;
    AcDateField *m_dateField;
    AcPickerField<Account> *m_account;
    AcTextField *m_reference;
    RoleButton *m_record;
    ModalShell *m_dialog = nullptr;
};

// Shows the dialog for `document` as it is now.
void showRecordPayment(const QWidget *context, const TradeDocument &document);

} // namespace oz::accounting
