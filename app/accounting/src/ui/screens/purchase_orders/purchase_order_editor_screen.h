#pragma once
// The page on which a purchase order is raised or changed: the supplier, the dates, payment
// terms, the supplier's reference, internal notes and the grid of lines, whose amounts and
// totals follow every keystroke with the client's own math. Picking a product fills its line
// and asks the server's price for this supplier. Saving sends the whole order, and then the
// order's page takes the editor's place.
//
//   openNewPurchaseOrder(this);
//   stack->pushReplacement(acPageRoute(new PurchaseOrderEditorScreen(ref, order.id)));
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/purchase_order_intents.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_line_row.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class AcButton;
class AcDateField;
class AcNumberField;
class AcPanel;
class AcTextField;
class AcWideGrid;
class OrderTotalsPanel;
struct PurchaseOrderBundle;
template<class T>
class AcPickerField;

class PurchaseOrderEditorScreen final : public QWidget
{
    Q_OBJECT
public:
    // No id: a new order.
    PurchaseOrderEditorScreen(tk::Ref ref, std::optional<QString> orderId = std::nullopt, QWidget *parent = nullptr);
    ~PurchaseOrderEditorScreen() override;

    [[nodiscard]] const std::optional<QString> &orderId() const { return m_orderId; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] const std::vector<PurchaseOrderLineRow *> &lines() const { return m_lines; }
    [[nodiscard]] QDate orderDate() const { return m_date; }
    [[nodiscard]] const std::optional<QDate> &requiredDate() const { return m_requiredDate; }
    [[nodiscard]] const std::optional<QString> &supplierId() const { return m_supplierId; }
    // The order as it would be sent now.
    [[nodiscard]] PurchaseOrderInput input() const;
    // Whether the order differs from what the editor opened on.
    [[nodiscard]] bool isDirty() const;
    // What is typed beside the order as it was loaded (a new order: as the editor opened).
    [[nodiscard]] PurchaseOrderDraft draft() const;

    // The form's parts, none until the order has loaded.
    [[nodiscard]] AcPickerField<Contact> *supplierField() const { return m_supplier; }
    [[nodiscard]] AcNumberField *termsField() const { return m_terms; }
    [[nodiscard]] AcTextField *referenceField() const { return m_reference; }
    [[nodiscard]] AcTextField *notesField() const { return m_notes; }
    [[nodiscard]] AcPanel *linesPanel() const { return m_linesPanel; }
    [[nodiscard]] AcButton *saveButton() const { return m_save; }
    [[nodiscard]] OrderTotalsPanel *totalsPanel() const { return m_totals; }
    [[nodiscard]] AcWideGrid *lineGrid() const { return m_wide; }

    // What the form's controls do, for the controls and for tests.
    void chooseSupplier(const Contact &supplier);
    void addLine();
    void removeLine(PurchaseOrderLineRow *row);
    void pickProduct(PurchaseOrderLineRow *row, const std::optional<Product> &product);
    void save();
    // The amounts, totals and labels as they stand after an edit.
    void render();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> load();
    void fillFrom(const PurchaseOrderBundle &bundle);
    void showLoading();
    void showLoadFailure(const QString &message);
    void showForm();
    [[nodiscard]] QWidget *pageHeader();
    [[nodiscard]] QWidget *generalPanel();
    [[nodiscard]] QWidget *linesBody();
    [[nodiscard]] QWidget *notesRow();
    PurchaseOrderLineRow *makeLine(const OrderLineTexts &texts);
    [[nodiscard]] OrderLineTexts newLineTexts() const;
    [[nodiscard]] qint64 supplierTerms(qint64 fallback) const;
    QCoro::Task<> quote(PurchaseOrderLineRow *row);
    // The order to send, once checked and shown as saving; none when it cannot be sent now.
    [[nodiscard]] std::optional<PurchaseOrderInput> startSaving();
    // Sends the order; its id once saved.
    [[nodiscard]] QCoro::Task<std::optional<QString>> store(PurchaseOrderInput order);
    QCoro::Task<> send(PurchaseOrderInput input);
    // "Save" on the way out: the order is saved and the way out goes on.
    [[nodiscard]] QCoro::Task<bool> saveOnLeaving();
    void refreshChoices();
    [[nodiscard]] OrderLineChoices lineChoices() const;
    [[nodiscard]] QString taxName() const;
    [[nodiscard]] std::vector<Contact> offeredSuppliers() const;
    [[nodiscard]] std::optional<Contact> currentSupplier() const;
    [[nodiscard]] bool hasLine(const PurchaseOrderLineRow *row) const;

    tk::Ref m_ref;
    std::optional<QString> m_orderId;
    Money m_money;
    Lookups m_lookups;
    std::optional<QString> m_supplierId;
    std::optional<Contact> m_loadedSupplier; // shown even when the list no longer has it
    QString m_number;
    QDate m_date;
    std::optional<QDate> m_requiredDate;
    std::optional<QString> m_defaultTaxCodeId;
    PurchaseOrderInput m_original;
    QString m_termsText;
    QString m_referenceText;
    QString m_notesText;
    std::vector<PurchaseOrderLineRow *> m_lines;
    bool m_loading = true;
    bool m_saving = false;

    QVBoxLayout *m_column;
    QWidget *m_state = nullptr;
    AcButton *m_save = nullptr;
    AcPickerField<Contact> *m_supplier = nullptr;
    AcDateField *m_dateField = nullptr;
    AcDateField *m_requiredField = nullptr;
    AcNumberField *m_terms = nullptr;
    AcTextField *m_reference = nullptr;
    AcTextField *m_currency = nullptr;
    AcTextField *m_notes = nullptr;
    AcPanel *m_linesPanel = nullptr;
    QVBoxLayout *m_rowsColumn = nullptr;
    QLabel *m_taxHeading = nullptr;
    OrderTotalsPanel *m_totals = nullptr;
    AcWideGrid *m_wide = nullptr;
};

// Pushes the editor of a new order over `context`, inside the module `context` is shown in.
void openNewPurchaseOrder(const QWidget *context);

} // namespace oz::accounting
