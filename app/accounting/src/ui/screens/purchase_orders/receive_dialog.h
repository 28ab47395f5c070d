#pragma once
// The goods that have come in against an order: one field per item line holding the total
// received so far (not what came today), which "Receive everything" fills with the ordered
// quantities. Only the lines whose total changed are sent; nothing changed closes the dialog
// without a call. Stock moves only when the bill made from the order is posted.
//
//   showReceiveGoods(this, bundle);
#include "accounting/src/intents/purchase_order_intents.h"
#include "accounting/src/providers/lookups.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <vector>

class QLabel;
class QWidget;

namespace oz::accounting {

class AcClampedLabel;
class AcNumberField;

class ReceiveDialog final : public QObject
{
    Q_OBJECT
public:
    ReceiveDialog(tk::Ref ref, PurchaseOrderBundle bundle);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    // One per item line, in the order's line order.
    [[nodiscard]] const std::vector<AcNumberField *> &fields() const { return m_fields; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }

    void receiveEverything();
    void save();

private:
    [[nodiscard]] QWidget *lineRow(AcNumberField *field);
    // Each line's description, else its product's name, over its SKU and ordered quantity.
    void showLineTexts();
    QCoro::Task<> send(ReceivedQuantities received);

    tk::Ref m_ref;
    PurchaseOrderBundle m_bundle;
    std::vector<PurchaseOrderLine> m_lines;
    Lookups m_lookups;
    std::vector<AcNumberField *> m_fields;
    std::vector<AcClampedLabel *> m_titles;
    std::vector<QLabel *> m_facts;
    bool m_saving = false;
    RoleButton *m_save = nullptr;
    ModalShell *m_dialog = nullptr;
};

// Shows the dialog for the order as `bundle` has it.
void showReceiveGoods(const QWidget *context, const PurchaseOrderBundle &bundle);

} // namespace oz::accounting
