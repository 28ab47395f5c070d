#pragma once
// Adds an explicit price to a price list or edits one: the item, the quantity it applies from
// (1 for the base price, more for a quantity break) and the unit price. Saving an edited price
// under another item or quantity sets the new price first and then removes the old one, so a
// refused save leaves the list's old price in place. Remove takes the price off the list.
//
//   showListItemDialog(this, list.id, item);    // std::nullopt: a new price
#include "accounting/src/data/schema/price_list_item.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include "accounting/src/ui/screens/pricing/pricing_action.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

class QWidget;

namespace oz::accounting {

class AcNumberField;
class ItemPriceFields;

class ListItemDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 520;

    ListItemDialog(tk::Ref ref, QString priceListId, std::optional<PriceListItem> item);
    ~ListItemDialog() override;

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] ItemPriceFields &fields() const { return *m_fields; }
    [[nodiscard]] AcNumberField *minQuantityField() const { return m_minQuantity; }
    [[nodiscard]] RoleButton *saveButton() const { return m_buttons.save; }
    // Null for a new price.
    [[nodiscard]] RoleButton *removeButton() const { return m_buttons.remove; }

private:
    void showUnit();
    QCoro::Task<> save();
    QCoro::Task<> remove();

    tk::Ref m_ref;
    QString m_priceListId;
    std::optional<PriceListItem> m_item;
    AcNumberField *m_minQuantity;
    std::unique_ptr<ItemPriceFields> m_fields;
    PricingDialogButtons m_buttons;
    ModalShell *m_dialog;
};

void showListItemDialog(const QWidget *context, const QString &priceListId, const std::optional<PriceListItem> &item);

} // namespace oz::accounting
