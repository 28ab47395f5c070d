/*
 * Runs the dialog for one explicit price, from its widgets to the saved or removed entry. The
 * constructor fills the fields from m_item, or with defaults for a new price, and wires the
 * buttons to save() and remove(). Both wait on runPricingAction() and close the dialog only when
 * its result says so. The object has no owner until it becomes a child of the dialog it builds,
 * and from then on it is deleted with that dialog.
 */
#include "accounting/src/ui/screens/pricing/list_item_dialog.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/intents/pricing_intents.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/screens/pricing/item_price_fields.h"
#include "core/theme/theme_tokens.h"


#include <QVBoxLayout>

namespace oz::accounting {
ListItemDialog::ListItemDialog(tk::Ref ref, QString priceListId, std::optional<PriceListItem> item)
    : m_ref(std::move(ref)), m_priceListId(std::move(priceListId)), m_item(std::move(item))
{
    m_minQuantity = new AcNumberField({.label = QStringLiteral("From quantity"),
                                       .text = m_item ? formatQuantity(m_item->minQuantity) : QStringLiteral("1"),
                                       .help = QStringLiteral("1 for the base price; higher for a quantity break")});
    m_minQuantity->setObjectName(QStringLiteral("listItemMinQuantity"));
    m_fields = std::make_unique<ItemPriceFields>(
        m_ref, this,
        ItemPriceFieldsParams{.productId = m_item ? std::optional(m_item->productId) : std::nullopt,
                              .priceMinor = m_item ? std::optional(m_item->priceMinor) : std::nullopt,
                              .priceLabel = QStringLiteral("Unit price"),
                              .standardLines = true,
                              .onProductChanged = [this] { showUnit(); }});
    // Needed once the fields exist: the report refresh() made inside their constructor found
    // m_fields still null and was dropped, so an edited price could open without its unit.
    showUnit();

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    column->addWidget(m_fields->picker());
    column->addWidget(new AcFormGrid({m_minQuantity, m_fields->priceField()}, 2, 14));

    // The callbacks read m_dialog when pressed, so the buttons can be made before the dialog that
    // takes their row.
    m_buttons = pricingDialogButtons(this, {.removeLabel = QStringLiteral("Remove"),
                                            .removable = m_item.has_value(),
                                            .remove = [this] { return remove(); },
                                            .save = [this] { return save(); },
                                            .cancel = [this] { closeAcDialog(m_dialog); }});
    m_dialog = acDialog({.title = m_item ? QStringLiteral("Edit price") : QStringLiteral("Add price"),
                             .body = body,
                             .actions = m_buttons.row,
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("listItemDialog"));
    setParent(m_dialog);
}

// Defined here because deleting m_fields needs the complete ItemPriceFields, which the header only
// declares.
ListItemDialog::~ListItemDialog() = default;

void ListItemDialog::showUnit()
{
    // The fields report their first item while they are being made.
    if (!m_fields)
        return;
    // Without a loaded product the suffix is emptied, so a former item's unit does not linger.
    const std::optional<Product> product = m_fields->product();
    m_minQuantity->setSuffix(product ? product->unit : QString());
}

QCoro::Task<> ListItemDialog::save()
{
    // The stored member keeps the entry as it was opened, while the others hold what is typed:
    // moving a price from quantity 10 to 20 sends 20 with a stored entry of 10. A quantity
    // parseNumber() gives no value for is sent as 1, the base price.
    ListItemDraft draft{.priceListId = m_priceListId,
                        .price = m_fields->typed(),
                        .minQuantity = parseNumber(m_minQuantity->text()).value_or(1),
                        .stored = m_item};
    if (const std::optional<QString> refusal = itemPriceRefusal(draft.price)) {
        showAcToast(m_dialog, *refusal, true);
        co_return;
    }
    QCoro::Task<> call = saveListItem(m_ref, std::move(draft));
    if (co_await runPricingAction(m_dialog, m_buttons.save, std::move(call), QStringLiteral("Price saved")))
        closeAcDialog(m_dialog);
}

QCoro::Task<> ListItemDialog::remove()
{
    // Relies on m_item being set, which holds because removal is offered only for an existing
    // entry.
    QCoro::Task<> call = removeListItem(m_ref, m_item->id);
    if (co_await runPricingAction(m_dialog, m_buttons.remove, std::move(call)))
        closeAcDialog(m_dialog);
}

void showListItemDialog(const QWidget *context, const QString &priceListId, const std::optional<PriceListItem> &item)
{
    (void)showAcDialog(context, [priceListId, item](tk::Ref ref) -> QWidget * {
        // The id and the item were captured by copy, so this builder does not depend on the
        // caller's references.
        return (new ListItemDialog(std::move(ref), priceListId, item))->dialog();
    });
}

} // namespace oz::accounting
