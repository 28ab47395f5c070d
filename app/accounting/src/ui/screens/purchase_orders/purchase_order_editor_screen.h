#pragma once
// The page on which a purchase order is raised or changed: the supplier, the dates, payment
// terms, the supplier's reference, internal notes and the grid of lines, whose amounts and
// totals follow every keystroke with the client's own math. Picking a product fills its line
// and asks the server's price for this supplier. Saving sends the whole order, and then the
// order's page takes the editor's place. The page's frame, its save and its question on the way
// out are TradeEditor's.
//
//   openNewPurchaseOrder(this);
//   stack->pushReplacement(acPageRoute(new PurchaseOrderEditorScreen(ref, order.id)));
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/intents/purchase_order_intents.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_line_row.h"
#include "accounting/src/ui/screens/trade/trade_editor.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>

#include <optional>
#include <vector>

namespace oz::accounting {

class AcDateField;
class AcNumberField;
template<class T>
class AcPickerField;

class PurchaseOrderEditorScreen final : public TradeEditorOf<PurchaseOrderLineRow, PurchaseOrderInput>
{
    Q_OBJECT
public:
    // No id: a new order.
    PurchaseOrderEditorScreen(tk::Ref ref, std::optional<QString> orderId = std::nullopt, QWidget *parent = nullptr);
    ~PurchaseOrderEditorScreen() override;

    [[nodiscard]] const std::optional<QString> &orderId() const { return m_orderId; }
    [[nodiscard]] QDate orderDate() const { return m_date; }
    [[nodiscard]] const std::optional<QDate> &requiredDate() const { return m_requiredDate; }
    [[nodiscard]] const std::optional<QString> &supplierId() const { return contactId(); }
    // The order as it would be sent now.
    [[nodiscard]] PurchaseOrderInput input() const override;

    // The form's parts, none until the order has loaded.
    [[nodiscard]] AcPickerField<Contact> *supplierField() const { return contactField(); }
    // An order's terms are its payment days, a field of the general panel.
    [[nodiscard]] AcNumberField *termsField() const { return m_terms; }

    // What the form's controls do, for the controls and for tests.
    void chooseSupplier(const Contact &supplier);

private:
    QCoro::Task<> loadDraft() override;
    [[nodiscard]] std::vector<QWidget *> generalFields() override;
    void renderKind() override;
    void fillFromProduct(PurchaseOrderLineRow *row, const Product &product) override;

    void fillFrom(const PurchaseOrderBundle &bundle);
    [[nodiscard]] qint64 supplierTerms(qint64 fallback) const;
    // The chosen supplier, shown even when the list no longer has it.
    [[nodiscard]] std::optional<Contact> shownContact() const override;

    std::optional<QString> m_orderId;
    std::optional<Contact> m_loadedSupplier; // shown even when the list no longer has it
    QDate m_date;
    std::optional<QDate> m_requiredDate;
    QString m_termsDays;

    AcDateField *m_dateField = nullptr;
    AcDateField *m_requiredField = nullptr;
    AcNumberField *m_terms = nullptr;
};

// Pushes the editor of a new order over `context`, inside the module `context` is shown in.
void openNewPurchaseOrder(const QWidget *context);

} // namespace oz::accounting
