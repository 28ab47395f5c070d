#pragma once
// Creates a warehouse or edits one: its code, name, address, whether lines without one use it,
// and for an existing one whether it is offered at all (a warehouse is retired, never deleted).
// Save is busy while the request runs, so a double press stores one warehouse.
//
//   showWarehouseDialog(this, warehouse);   // std::nullopt for a new one
#include "accounting/src/data/schema/warehouse.h"
#include "accounting/src/intents/inventory_intents.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class QWidget;

namespace oz::accounting {

class AcSwitchRow;
class AcTextField;

class WarehouseDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 500;

    WarehouseDialog(tk::Ref ref, std::optional<Warehouse> warehouse);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcTextField *codeField() const { return m_code; }
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    [[nodiscard]] AcTextField *addressField() const { return m_address; }
    [[nodiscard]] AcSwitchRow *defaultRow() const { return m_defaultRow; }
    // Null for a new warehouse.
    [[nodiscard]] AcSwitchRow *activeRow() const { return m_activeRow; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    [[nodiscard]] WarehouseInput input() const;

private:
    QCoro::Task<> save();

    tk::Ref m_ref;
    std::optional<Warehouse> m_warehouse;
    bool m_default;
    bool m_active;
    bool m_saving = false;
    AcTextField *m_code = nullptr;
    AcTextField *m_name = nullptr;
    AcTextField *m_address = nullptr;
    AcSwitchRow *m_defaultRow = nullptr;
    AcSwitchRow *m_activeRow = nullptr;
    RoleButton *m_save = nullptr;
    ModalShell *m_dialog = nullptr;
};

void showWarehouseDialog(const QWidget *context, const std::optional<Warehouse> &warehouse);

} // namespace oz::accounting
