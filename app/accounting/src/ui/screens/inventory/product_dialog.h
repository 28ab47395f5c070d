#pragma once
// Creates an inventory item or edits one: its kind, codes, name, unit, standard prices, where its
// sales and purchases post, and for stock items the reorder settings and, when new, its opening
// stock. The dialog sends what was typed; every rule on the data is the server's. A stock item's
// purchases always post to inventory, so no purchase account is sent for one, though a choice
// made under another kind is kept should the kind change back. Delete asks nothing.
//
//   showProductDialog(this, product);   // std::nullopt for a new item
#include "accounting/src/data/schema/product.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/inventory_intents.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class QLabel;

namespace oz::accounting {

class AcMoneyField;
class AcSwitchRow;
class AcTextField;
template<class T>
class AcDropdown;
template<class T>
class AcPickerField;

class ProductDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 700;

    ProductDialog(tk::Ref ref, std::optional<Product> product);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] ProductKind kind() const { return m_kind; }
    [[nodiscard]] AcTextField *skuField() const { return m_sku; }
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    [[nodiscard]] AcTextField *unitField() const { return m_unit; }
    [[nodiscard]] AcTextField *descriptionField() const { return m_description; }
    [[nodiscard]] AcTextField *barcodeField() const { return m_barcode; }
    [[nodiscard]] AcMoneyField *salePriceField() const { return m_salePrice; }
    [[nodiscard]] AcTextField *reorderLevelField() const { return m_reorderLevel; }
    [[nodiscard]] AcTextField *reorderQuantityField() const { return m_reorderQuantity; }
    // Null when editing.
    [[nodiscard]] AcTextField *openingQuantityField() const { return m_openingQuantity; }
    [[nodiscard]] AcMoneyField *openingCostField() const { return m_openingCost; }
    // The stock control section, shown for stock items only.
    [[nodiscard]] QWidget *stockSection() const { return m_stockSection; }
    // Null for a new item.
    [[nodiscard]] AcSwitchRow *activeRow() const { return m_activeRow; }
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }

    void setKind(ProductKind kind);
    void choosePurchaseAccount(const std::optional<QString> &id);
    [[nodiscard]] ProductInput input() const;

private:
    [[nodiscard]] QWidget *accountingGrid();
    [[nodiscard]] QWidget *stockControl();
    void showAccounting();
    QCoro::Task<> save();
    QCoro::Task<> remove();

    tk::Ref m_ref;
    std::optional<Product> m_product;
    Lookups m_lookups;
    Money m_money;
    ProductKind m_kind;
    std::optional<QString> m_salesAccount;
    std::optional<QString> m_purchaseAccount;
    std::optional<QString> m_salesTax;
    std::optional<QString> m_purchaseTax;
    bool m_active;
    bool m_saving = false;
    AcTabs<ProductKind> *m_kindTabs = nullptr;
    QLabel *m_kindNote = nullptr;
    AcTextField *m_sku = nullptr;
    AcTextField *m_name = nullptr;
    AcTextField *m_unit = nullptr;
    AcMoneyField *m_salePrice = nullptr;
    AcMoneyField *m_purchasePrice = nullptr;
    AcTextField *m_barcode = nullptr;
    AcTextField *m_description = nullptr;
    AcPickerField<Account> *m_salesAccountPicker = nullptr;
    AcPickerField<Account> *m_purchaseAccountPicker = nullptr;
    AcTextField *m_inventoryAccount = nullptr;
    AcDropdown<QString> *m_salesTaxDropdown = nullptr;
    AcDropdown<QString> *m_purchaseTaxDropdown = nullptr;
    QWidget *m_stockSection = nullptr;
    AcTextField *m_reorderLevel = nullptr;
    AcTextField *m_reorderQuantity = nullptr;
    AcTextField *m_openingQuantity = nullptr;
    AcMoneyField *m_openingCost = nullptr;
    AcSwitchRow *m_activeRow = nullptr;
    RoleButton *m_delete = nullptr;
    RoleButton *m_save = nullptr;
    ModalShell *m_dialog = nullptr;
};

void showProductDialog(const QWidget *context, const std::optional<Product> &product);

} // namespace oz::accounting
