/*
 * Shows a small form for one warehouse and sends what it holds as a WarehouseInput. The optional
 * warehouse given at construction decides between new and edit: it fills the fields, sets the
 * title, adds the active switch and supplies the id. The two switches write to m_default and
 * m_active, while the texts stay in their fields until input() gathers both for save(). The dialog
 * closes only when the save returns a value.
 */
#include "accounting/src/ui/screens/inventory/warehouse_dialog.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

namespace oz::accounting {
// m_warehouse is declared before the two flags, so they can read it once the parameter has been
// moved from. A new warehouse starts as not default and active.
WarehouseDialog::WarehouseDialog(tk::Ref ref, std::optional<Warehouse> warehouse)
    : m_ref(std::move(ref)), m_warehouse(std::move(warehouse)), m_default(m_warehouse && m_warehouse->isDefault),
      m_active(!m_warehouse || m_warehouse->isActive)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    m_code = new AcTextField({.label = QStringLiteral("Code"),
                              .text = m_warehouse ? m_warehouse->code : QString(),
                              .hint = QStringLiteral("e.g. VAN1")});
    m_code->setObjectName(QStringLiteral("warehouseCode"));
    m_name = new AcTextField({.label = QStringLiteral("Name"), .text = m_warehouse ? m_warehouse->name : QString()});
    m_name->setObjectName(QStringLiteral("warehouseName"));
    column->addWidget(new AcFormGrid({m_code, m_name}, 2));
    m_address = new AcTextField({.label = QStringLiteral("Address"),
                                 .text = m_warehouse ? m_warehouse->address.value_or(QString()) : QString(),
                                 .maxLines = 2});
    m_address->setObjectName(QStringLiteral("warehouseAddress"));
    column->addWidget(m_address);
    m_defaultRow = new AcSwitchRow(QStringLiteral("Default warehouse"), QStringLiteral("Used when a line doesn't name one"), m_default,
                                   [this](bool on) {
                                       // Both must change together: input() sends the member, and
                                       // the row shows its own value.
                                       m_default = on;
                                       m_defaultRow->setValue(on);
                                   });
    column->addWidget(m_defaultRow);
    // A new warehouse has no such switch, so m_activeRow stays null and m_active is sent as true.
    if (m_warehouse) {
        m_activeRow = new AcSwitchRow(QStringLiteral("Active"), QString(), m_active, [this](bool on) {
            m_active = on;
            m_activeRow->setValue(on);
        });
        column->addWidget(m_activeRow);
    }

    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] {
        if (!m_saving)
            tk::launch(this, save());
    });
    m_save->setObjectName(QStringLiteral("warehouseSave"));
    // The title takes the stored code, so it doesn't follow what is typed in the code field.
    m_dialog = acDialog({.title = m_warehouse ? QStringLiteral("Edit ") + m_warehouse->code : QStringLiteral("New warehouse"),
                             .body = body,
                             .actions = {acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); }),
                                         m_save},
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("warehouseDialog"));
    // The dialog owns this object from here on, which keeps it alive for the callbacks that
    // captured this.
    setParent(m_dialog);
}

// Leaves the id empty for a new warehouse. The address is trimmed and sent as nullopt when nothing
// remains, so three spaces count as no address; code and name go exactly as typed.
WarehouseInput WarehouseDialog::input() const
{
    const QString address = m_address->text().trimmed();
    return {.id = m_warehouse ? std::optional(m_warehouse->id) : std::nullopt,
            .code = m_code->text(),
            .name = m_name->text(),
            .address = address.isEmpty() ? std::nullopt : std::optional(address),
            .isDefault = m_default,
            .isActive = m_active};
}

// Does no checks of its own before sending. m_saving is set before the wait, so the Save callback
// ignores further presses until the answer is in.
QCoro::Task<> WarehouseDialog::save()
{
    m_saving = true;
    m_save->setBusy(true);
    const std::optional<QString> saved =
        co_await tk::guarded(this, runGuarded(m_dialog, saveWarehouseRecord(m_ref, input()), QStringLiteral("Warehouse saved")));
    m_saving = false;
    m_save->setBusy(false);
    // An empty result leaves the dialog open, with the typed values kept for another try.
    if (saved)
        closeAcDialog(m_dialog);
}

// The warehouse is copied into the lambda, so the caller's reference isn't needed after the call
// returns.
void showWarehouseDialog(const QWidget *context, const std::optional<Warehouse> &warehouse)
{
    (void)showAcDialog(context, [warehouse](tk::Ref ref) -> QWidget * { return (new WarehouseDialog(std::move(ref), warehouse))->dialog(); });
}

} // namespace oz::accounting
