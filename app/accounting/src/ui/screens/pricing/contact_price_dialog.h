#pragma once
// Adds a customer's special price or edits one: the item and the unit price the customer pays
// for it, whatever list the customer has. Saving an edited price under another item sets the
// new item's price first and then removes the edited one, so the customer is never left with
// both. Remove takes the special price away.
//
//   showContactPriceDialog(this, customerId, price);    // std::nullopt: a new special price
#include "accounting/src/data/schema/contact_price.h"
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

class ItemPriceFields;
class Lookups;

class ContactPriceDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 480;

    ContactPriceDialog(tk::Ref ref, QString contactId, std::optional<ContactPrice> price);
    ~ContactPriceDialog() override;

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] ItemPriceFields &fields() const { return *m_fields; }
    [[nodiscard]] RoleButton *saveButton() const { return m_buttons.save; }
    // Null for a new special price.
    [[nodiscard]] RoleButton *removeButton() const { return m_buttons.remove; }

private:
    void showCustomer();
    QCoro::Task<> save();
    QCoro::Task<> remove();

    tk::Ref m_ref;
    QString m_contactId;
    std::optional<ContactPrice> m_price;
    std::unique_ptr<Lookups> m_contacts;
    std::unique_ptr<ItemPriceFields> m_fields;
    PricingDialogButtons m_buttons;
    ModalShell *m_dialog;
};

void showContactPriceDialog(const QWidget *context, const QString &contactId, const std::optional<ContactPrice> &price);

} // namespace oz::accounting
