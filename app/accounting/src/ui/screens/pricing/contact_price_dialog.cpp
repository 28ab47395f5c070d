/*
 * Builds the dialog for one customer's special price and carries out its save and remove actions.
 * ItemPriceFields holds what is typed and m_price the stored price, which is empty when a price is
 * being added. Both actions run through runPricingAction() and close the dialog when it reports
 * success. The object belongs to the dialog it creates, so the two end together.
 */
#include "accounting/src/ui/screens/pricing/contact_price_dialog.h"

#include "accounting/src/intents/pricing_intents.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/screens/pricing/item_price_fields.h"
#include "core/theme/theme_tokens.h"


#include <QVBoxLayout>

namespace oz::accounting {
ContactPriceDialog::ContactPriceDialog(tk::Ref ref, QString contactId, std::optional<ContactPrice> price)
    : m_ref(std::move(ref)), m_contactId(std::move(contactId)), m_price(std::move(price))
{
    m_fields = std::make_unique<ItemPriceFields>(
        m_ref, this,
        ItemPriceFieldsParams{.productId = m_price ? std::optional(m_price->productId) : std::nullopt,
                              .priceMinor = m_price ? std::optional(m_price->priceMinor) : std::nullopt,
                              .priceLabel = QStringLiteral("Special unit price")});
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    column->addWidget(m_fields->picker());
    column->addWidget(m_fields->priceField());

    // remove() reads m_price without checking it, so the button may exist only for a stored price.
    m_buttons = pricingDialogButtons(this, {.removeLabel = QStringLiteral("Remove"),
                                            .removable = m_price.has_value(),
                                            .remove = [this] { return remove(); },
                                            .save = [this] { return save(); },
                                            .cancel = [this] { closeAcDialog(m_dialog); }});
    m_dialog = acDialog({.title = m_price ? QStringLiteral("Edit special price") : QStringLiteral("Add special price"),
                             .body = body,
                             .actions = m_buttons.row,
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("contactPriceDialog"));
    // Nothing else owns this object: it is made with a plain new, and as a child of the dialog it
    // is deleted with it.
    setParent(m_dialog);
    // The lookups come after m_dialog, because their callback writes its subtitle. The direct call
    // below covers contacts that are already loaded.
    m_contacts = std::make_unique<Lookups>(m_ref, this, [this] { showCustomer(); });
    showCustomer();
}

ContactPriceDialog::~ContactPriceDialog() = default;

void ContactPriceDialog::showCustomer()
{
    const QHash<QString, Contact> contacts = m_contacts->contactMap();
    const auto found = contacts.constFind(m_contactId);
    // A customer not found yet gives an empty subtitle, and the next lookup change tries again.
    m_dialog->setSubtitle(found == contacts.cend() ? QString() : found->name);
}

QCoro::Task<> ContactPriceDialog::save()
{
    // The draft carries the stored price beside the typed one, so the intent can tell an edit from
    // an addition. A refusal is shown before any call is made and leaves the dialog open.
    ContactPriceDraft draft{.contactId = m_contactId, .price = m_fields->typed(), .stored = m_price};
    if (const std::optional<QString> refusal = itemPriceRefusal(draft.price)) {
        showAcToast(m_dialog, *refusal, true);
        co_return;
    }
    QCoro::Task<> call = saveContactPrice(m_ref, std::move(draft));
    if (co_await runPricingAction(m_dialog, m_buttons.save, std::move(call), QStringLiteral("Special price saved")))
        closeAcDialog(m_dialog);
}

QCoro::Task<> ContactPriceDialog::remove()
{
    QCoro::Task<> call = removeContactPrice(m_ref, m_price->id);
    if (co_await runPricingAction(m_dialog, m_buttons.remove, std::move(call)))
        closeAcDialog(m_dialog);
}

void showContactPriceDialog(const QWidget *context, const QString &contactId, const std::optional<ContactPrice> &price)
{
    (void)showAcDialog(context, [contactId, price](tk::Ref ref) -> QWidget * {
        // The id and price are captured by value, so the builder does not depend on the caller's
        // references.
        return (new ContactPriceDialog(std::move(ref), contactId, price))->dialog();
    });
}

} // namespace oz::accounting
