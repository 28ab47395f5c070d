#pragma once
// One receipt from a customer, or one payment to a supplier, matched against as many of that
// contact's open invoices (or bills) as the user wants; what is left is held on account as a
// deposit, advance or prepayment. Checks show in the dialog and send nothing; the dialog closes
// once the books recorded the payment.
//
//   showContactPayment(this, true, contact.id);
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/screens/documents/allocating.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QObject>

#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace oz::accounting {

class AcBanner;
class AcDateField;
class AcMoneyField;
class AcTextField;
class AllocationFigure;
class AllocationTable;
template<class T>
class AcPickerField;

// The active contacts a receipt (`received`) or a payment can come from or go to, by name.
[[nodiscard]] std::vector<Contact> paymentContacts(const std::vector<Contact> &contacts, bool received);

class ContactPaymentDialog final : public QObject
{
    Q_OBJECT
public:
    ContactPaymentDialog(tk::Ref ref, bool received, std::optional<QString> contactId);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcPickerField<Contact> *contactField() const { return m_contact; }
    [[nodiscard]] AcMoneyField *amountField() const { return m_amount; }
    [[nodiscard]] AcPickerField<Account> *accountField() const { return m_account; }
    [[nodiscard]] AcTextField *referenceField() const { return m_reference; }
    [[nodiscard]] AllocationTable *table() const { return m_table; }
    [[nodiscard]] AcBanner *onAccountNote() const { return m_note; }
    [[nodiscard]] AllocationFigure *onAccountFigure() const { return m_onAccount; }
    [[nodiscard]] AcBanner *errorBanner() const { return m_error; }
    [[nodiscard]] RoleButton *recordButton() const { return m_record; }

private:
    void render();
    void refreshTotals();
    void chooseContact(const std::optional<Contact> &contact);
    void clearAmounts();
    void fill();
    void showError(const std::optional<QString> &error);
    // The first check that fails, in the order the user reads the form.
    QCoro::Task<> record();

    tk::Ref m_ref;
    bool m_received;
    std::optional<QString> m_contactId;
    Lookups m_lookups;
    Money m_money;
    QDate m_date;
    std::optional<Account> m_bank;
    bool m_saving = false;
    std::vector<TradeDocument> m_side;
    std::vector<TradeDocument> m_open;
    AllocationTexts m_texts;
    AcPickerField<Contact> *m_contact;
    AcMoneyField *m_amount;
    AcDateField *m_dateField;
    AcPickerField<Account> *m_account;
    AcTextField *m_reference;
    QWidget *m_matching;
    AllocationTable *m_table;
    AcBanner *m_note;
    AllocationFigure *m_paid;
    AllocationFigure *m_matched;
    AllocationFigure *m_onAccount;
    AcBanner *m_error;
    RoleButton *m_record;
    ModalShell *m_dialog = nullptr;
};

// Shows the dialog for a receipt (`received`) or a payment, for `contactId` when given.
void showContactPayment(const QWidget *context, bool received, const std::optional<QString> &contactId = std::nullopt);

} // namespace oz::accounting
