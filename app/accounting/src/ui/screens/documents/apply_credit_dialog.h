#pragma once
// Matches a credit note or supplier credit with an open invoice or bill of the same contact,
// no money moving: opened on the credit it asks for the document to settle, opened on the
// invoice or bill for the credit to use. Choosing one proposes the most both can take.
//
//   showApplyCredit(this, bundle);
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/document_bundle.h"
#include "accounting/src/domain/money.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace oz::accounting {

class AcMoneyField;
template<class T>
class AcPickerField;

// The open documents of the other kind (credits for a document that is none, and the other way
// round) with `document`'s contact, on its side of the books, in the side's order.
[[nodiscard]] std::vector<TradeDocument> creditCandidates(const TradeDocument &document,
                                                          const std::vector<TradeDocument> &side);

class ApplyCreditDialog final : public QObject
{
    Q_OBJECT
public:
    ApplyCreditDialog(tk::Ref ref, TradeDocument document);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcPickerField<TradeDocument> *candidateField() const { return m_candidate; }
    [[nodiscard]] AcMoneyField *amountField() const { return m_amount; }
    [[nodiscard]] QLabel *noCandidates() const { return m_none; }
    [[nodiscard]] RoleButton *applyButton() const { return m_apply; }

private:
    void showCandidates(std::vector<TradeDocument> candidates);
    void choose(const std::optional<TradeDocument> &candidate);
    void refreshApply();
    QCoro::Task<> apply();

    tk::Ref m_ref;
    TradeDocument m_document;
    Money m_money;
    std::optional<TradeDocument> m_chosen;
    bool m_busy = false;
    AcPickerField<TradeDocument> *m_candidate;
    AcMoneyField *m_amount;
    QLabel *m_none;
    RoleButton *m_apply;
    ModalShell *m_dialog = nullptr;
};

// Shows the dialog for the document of `bundle`.
void showApplyCredit(const QWidget *context, const DocumentBundle &bundle);

} // namespace oz::accounting
