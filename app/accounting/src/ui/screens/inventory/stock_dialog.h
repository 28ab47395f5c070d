#pragma once
// One stock operation on one stock item: a count or a correction in a warehouse, a transfer
// between two warehouses, or an issue to a project. The dialog checks only that the quantity,
// the warehouse and the mode's other choice are there; valuing the movement and every rule on
// the quantities are the server's. "To" never offers "From": choosing as "From" the warehouse
// already chosen as "To" clears "To", so a transfer from a warehouse to itself is never sent.
//
//   showStockDialog(this, product, StockMode::transfer);
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/inventory_intents.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QObject>

#include <optional>

class QVBoxLayout;

namespace oz::accounting {

class AcDateField;
class AcMoneyField;
class AcTextField;
template<class T>
class AcDropdown;
template<class T>
class AcPickerField;

class StockDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 540;

    StockDialog(tk::Ref ref, Product product, StockMode mode);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] const std::optional<QString> &warehouse() const { return m_warehouse; }
    [[nodiscard]] const std::optional<QString> &target() const { return m_target; }
    [[nodiscard]] AcDropdown<QString> *warehouseDropdown() const { return m_from; }
    // Null outside a transfer.
    [[nodiscard]] AcDropdown<QString> *targetDropdown() const { return m_to; }
    [[nodiscard]] AcTextField *quantityField() const { return m_quantity; }
    // Null outside an adjustment.
    [[nodiscard]] AcMoneyField *unitCostField() const { return m_unitCost; }
    [[nodiscard]] AcTextField *noteField() const { return m_note; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }

    void chooseWarehouse(const QString &id);
    void chooseTarget(const QString &id);
    void chooseProject(const QString &id);
    void setCounted(bool counted);

private:
    [[nodiscard]] QString quantityLabel() const;
    void showQuantityField();
    void showChoices();
    void showSubtitle();
    QCoro::Task<> save();

    tk::Ref m_ref;
    Product m_product;
    StockMode m_mode;
    Lookups m_lookups;
    Money m_money;
    DoubleMap m_onHand;
    std::optional<QString> m_warehouse;
    std::optional<QString> m_target;
    std::optional<QString> m_project;
    bool m_counted = true;
    bool m_warehouseDefaulted = false;
    QDate m_date;
    bool m_saving = false;
    AcTabs<bool> *m_countedTabs = nullptr;
    AcDropdown<QString> *m_from = nullptr;
    AcDropdown<QString> *m_to = nullptr;
    AcPickerField<Project> *m_projectPicker = nullptr;
    QVBoxLayout *m_quantitySlot = nullptr;
    AcTextField *m_quantity = nullptr;
    AcDateField *m_dateField = nullptr;
    AcMoneyField *m_unitCost = nullptr;
    AcTextField *m_note = nullptr;
    RoleButton *m_save = nullptr;
    ModalShell *m_dialog = nullptr;
};

void showStockDialog(const QWidget *context, const Product &product, StockMode mode);

} // namespace oz::accounting
