#pragma once
// Matches money already held on account (a deposit, advance or prepayment) against open
// invoices or bills of its contact, on an allocation date that is never before the payment.
// Opened for one document, that document starts with the most the payment can settle of it.
//
//   showAllocatePayment(this, payment, document.id);
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/document_intents.h"
#include "accounting/src/ui/screens/documents/allocating.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QObject>

#include <optional>
#include <vector>

class QWidget;

namespace oz::accounting {

class AcBanner;
class AcDateField;
class AllocationFigure;
class AllocationTable;

// The payment's own date when it is still to come, else today.
[[nodiscard]] QDate firstAllocationDate(const OnAccountPayment &payment, QDate today);

class AllocateDialog final : public QObject
{
    Q_OBJECT
public:
    AllocateDialog(tk::Ref ref, OnAccountPayment payment, std::optional<QString> documentId);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcDateField *dateField() const { return m_dateField; }
    [[nodiscard]] AllocationTable *table() const { return m_table; }
    [[nodiscard]] AllocationFigure *leftFigure() const { return m_left; }
    [[nodiscard]] AcBanner *errorBanner() const { return m_error; }
    [[nodiscard]] RoleButton *allocateButton() const { return m_allocate; }

private:
    void render();
    void refreshTotals();
    void prefillOnce();
    void showError(const std::optional<QString> &error);
    QCoro::Task<> allocate();

    tk::Ref m_ref;
    OnAccountPayment m_payment;
    std::optional<QString> m_documentId;
    Money m_money;
    QDate m_date;
    bool m_saving = false;
    bool m_prefilled = false;
    std::vector<TradeDocument> m_open;
    AllocationTexts m_texts;
    AcDateField *m_dateField;
    AllocationTable *m_table;
    AllocationFigure *m_onAccount;
    AllocationFigure *m_allocating;
    AllocationFigure *m_left;
    AcBanner *m_error;
    RoleButton *m_allocate;
    ModalShell *m_dialog = nullptr;
};

// Shows the dialog for `payment`, with `documentId` prefilled when it is listed.
void showAllocatePayment(const QWidget *context, const OnAccountPayment &payment,
                         const std::optional<QString> &documentId = std::nullopt);

} // namespace oz::accounting
