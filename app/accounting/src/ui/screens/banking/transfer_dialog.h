#pragma once
// "Transfer money" between two of the bank and cash accounts. It sends a TransferDraft through
// the banking intents, whose refusal asks for both accounts and an amount; the server decides
// the rest (the same account twice, a zero or negative amount) and posts the transfer entry.
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/banking_intents.h"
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
class Lookups;

class TransferDialog final : public QObject
{
    Q_OBJECT
public:
    TransferDialog(tk::Ref ref, std::optional<QString> fromAccountId);
    ~TransferDialog() override;

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] RoleButton *transferButton() const { return m_transfer; }
    [[nodiscard]] AcMoneyField *amountField() const { return m_amount; }
    [[nodiscard]] AcTextField *memoField() const { return m_memo; }
    [[nodiscard]] const std::optional<QString> &fromAccountId() const { return m_from; }
    void setToAccountId(std::optional<QString> id) { m_to = std::move(id); }

    void submit();

private:
    QCoro::Task<> transfer(TransferDraft draft);

    tk::Ref m_ref;
    Money m_money;
    std::unique_ptr<Lookups> m_lookups;
    std::optional<QString> m_from;
    std::optional<QString> m_to;
    QDate m_date;
    bool m_busy = false;
    AcMoneyField *m_amount = nullptr;
    AcDateField *m_dateField = nullptr;
    AcTextField *m_memo = nullptr;
    RoleButton *m_transfer = nullptr;
    ModalShell *m_dialog = nullptr;
};

void showTransferDialog(const QWidget *context, const std::optional<QString> &fromAccountId);

} // namespace oz::accounting
