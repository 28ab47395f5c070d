#pragma once
// Creates a sale product or edits one: its general fields, its code, its material groups, where
// its sales are booked and whether it is offered. A new product's code is the server's next one
// unless the user types one; an existing product's code is always typed. Saving sends the
// product with its materials as they came, then its whole set of groups; the dialog closes with
// the product's id once both are stored.
//
// An existing product's groups come from their provider: Save waits for them, since saving an
// empty set would drop the product's groups. When the product was stored but its groups were
// not, the dialog keeps the stored id and code, so saving again updates that product rather
// than making another.
//
//   showSaleProductDialog(this, product, materials);   // std::nullopt, {} for a new product
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/sale_product.h"
#include "accounting/src/providers/lookups.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz::accounting {

class AcMoneyField;
class AcSwitchRow;
class AcTextField;
class AcTextLink;
class MaterialGroupPicker;
template<class T>
class AcDropdown;
template<class T>
class AcPickerField;

class SaleProductDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 820;

    SaleProductDialog(tk::Ref ref, std::optional<SaleProduct> product, std::vector<SaleProductMaterial> materials);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] bool isAutoCode() const { return m_autoCode; }
    // What the automatic box shows: the next code, or "…".
    [[nodiscard]] QString shownNextCode() const { return m_nextCodeText; }
    [[nodiscard]] AcTextField *codeField() const { return m_code; }
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    [[nodiscard]] AcTextField *unitField() const { return m_unit; }
    [[nodiscard]] AcMoneyField *rateField() const { return m_rate; }
    [[nodiscard]] AcTextField *descriptionField() const { return m_description; }
    [[nodiscard]] MaterialGroupPicker *groupPicker() const { return m_picker; }
    // The groups chosen; empty until the stored product's groups arrived.
    [[nodiscard]] QStringList groups() const { return m_groups.value_or(QStringList()); }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    // Null for a new product.
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }
    [[nodiscard]] AcSwitchRow *activeRow() const { return m_activeRow; }

    void setAutoCode(bool automatic);

private:
    [[nodiscard]] QWidget *makeCodeField();
    [[nodiscard]] QWidget *accountingGrid();
    void showAccounting();
    void showSaveState();
    [[nodiscard]] SaleProductInput input() const;
    QCoro::Task<> save();
    QCoro::Task<> remove();

    tk::Ref m_ref;
    std::optional<SaleProduct> m_product;
    std::vector<SaleProductMaterial> m_materials;
    Lookups m_lookups;
    Money m_money;
    bool m_autoCode;
    std::optional<QString> m_salesAccount;
    std::optional<QString> m_salesTax;
    bool m_active;
    // The groups as the user chooses them, starting from the stored product's groups as they
    // first arrive from their holder (none for a new product); unset until then, and saving
    // waits for them.
    std::optional<QStringList> m_groups;
    bool m_saving = false;
    // Once the product was stored and its groups were not: what it was stored as, and the code
    // the automatic box showed then.
    std::optional<SavedSaleProduct> m_stored;
    std::optional<QString> m_shownAtStore;
    QString m_nextCodeText;
    tk::ProviderSubscription m_nextCodeWatch;
    QWidget *m_autoBox = nullptr;
    AcTextField *m_code = nullptr;
    AcTextLink *m_typeLink = nullptr;
    AcTextLink *m_autoLink = nullptr;
    AcTextField *m_name = nullptr;
    AcTextField *m_unit = nullptr;
    AcMoneyField *m_rate = nullptr;
    AcTextField *m_description = nullptr;
    MaterialGroupPicker *m_picker = nullptr;
    AcPickerField<Account> *m_accountPicker = nullptr;
    AcDropdown<QString> *m_taxDropdown = nullptr;
    AcSwitchRow *m_activeRow = nullptr;
    RoleButton *m_save = nullptr;
    RoleButton *m_delete = nullptr;
    ModalShell *m_dialog = nullptr;
};

// Shows the dialog for `product` (none: a new one) and its current `materials`.
void showSaleProductDialog(const QWidget *context, const std::optional<SaleProduct> &product,
                           const std::vector<SaleProductMaterial> &materials);

} // namespace oz::accounting
