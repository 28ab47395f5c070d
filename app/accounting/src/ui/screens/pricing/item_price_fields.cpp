/*
 * Builds the item picker and the price field and keeps them in step with the books. A change in
 * the lookups, a new currency and a choice in the picker all end in refresh(), which fills the
 * picker and tells the owner. The chosen id in m_productId is the lasting state: product() looks
 * it up afresh on each call, and typed() reads the price text only when asked.
 */
#include "accounting/src/ui/screens/pricing/item_price_fields.h"

#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/screens/pricing/pricing_rules.h"

namespace oz::accounting {

// The later members read from m_ref and m_params, not from the moved-from arguments, which relies
// on those two being declared first.
ItemPriceFields::ItemPriceFields(tk::Ref ref, QObject *context, ItemPriceFieldsParams params)
    : m_ref(std::move(ref)), m_params(std::move(params)), m_lookups(m_ref, context, [this] { refresh(); }),
      m_money(m_ref.read(moneyProvider)), m_productId(m_params.productId)
{
    AcPickerField<Product>::Params picker{.label = QStringLiteral("Item"),
                                          .labelOf = [](const Product &product) { return pricedItemLabel(product); },
                                          .onChanged = [this](const std::optional<Product> &product) { choose(product); },
                                          .hint = QStringLiteral("Select…")};
    if (m_params.standardLines)
        picker.subtitleOf = [this](const Product &product) {
            return QStringLiteral("Standard ") + m_money.format(product.salePriceMinor) + QStringLiteral(" / ") + product.unit;
        };
    m_picker = new AcPickerField<Product>(std::move(picker));
    m_picker->setObjectName(QStringLiteral("pricedItemPicker"));
    m_price = new AcMoneyField({.label = m_params.priceLabel,
                                .text = m_params.priceMinor ? m_money.editable(*m_params.priceMinor) : QString()},
                               m_money);
    m_price->setObjectName(QStringLiteral("pricedItemPrice"));
    m_ref.watch(moneyProvider, context, [this](const Money &money) {
        // Stored before refresh(), because the picker's subtitle callback formats standard prices
        // with m_money.
        m_money = money;
        m_price->setMoney(money);
        refresh();
    });
    refresh();
}

ItemPriceFields::~ItemPriceFields() = default;

std::optional<Product> ItemPriceFields::product() const
{
    if (!m_productId)
        return std::nullopt;
    // The item is copied out below, since the iterator points into this local map.
    const QHash<QString, Product> products = m_lookups.productMap();
    const auto found = products.constFind(*m_productId);
    return found == products.cend() ? std::nullopt : std::optional(*found);
}

ItemPriceDraft ItemPriceFields::typed() const
{
    return {.productId = m_productId, .priceMinor = m_money.parse(m_price->text())};
}

void ItemPriceFields::choose(const std::optional<Product> &product)
{
    // The picker cannot be cleared: it only ever hands an item.
    if (!product)
        return;
    m_productId = product->id;
    refresh();
}

void ItemPriceFields::refresh()
{
    m_picker->setItems(pricedItems(m_lookups.products()));
    // An id without a loaded product shows as no value here, while typed() still returns it.
    m_picker->setValue(product());
    if (m_params.onProductChanged)
        m_params.onProductChanged();
}

} // namespace oz::accounting
