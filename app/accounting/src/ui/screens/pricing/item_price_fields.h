#pragma once
// The two inputs every explicit price is made of: the item, chosen among the active items
// ("SKU · name", optionally over a line with its standard price), and the unit price in the
// book's currency. They follow the books' items and currency while the dialog is open, and
// keep the chosen item as an id, so an item that is no longer offered stays chosen.
//
//   m_fields = std::make_unique<ItemPriceFields>(m_ref, this, ItemPriceFieldsParams{...});
//   if (const std::optional<ItemPrice> typed = m_fields->typed()) ... else toast kItemPriceMissing
#include "accounting/src/data/schema/product.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/pricing_intents.h"
#include "accounting/src/providers/lookups.h"

#include <toolkit/state/ref.h>

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace oz::accounting {

class AcMoneyField;
template<class T>
class AcPickerField;

struct ItemPriceFieldsParams {
    std::optional<QString> productId;
    std::optional<qint64> priceMinor;
    QString priceLabel;
    // Each item offered over "Standard AED 12.00 / m".
    bool standardLines = false;
    // After the item changed, chosen or reloaded.
    std::function<void()> onProductChanged;
};

class ItemPriceFields final
{
public:
    ItemPriceFields(tk::Ref ref, QObject *context, ItemPriceFieldsParams params);
    ~ItemPriceFields();

    [[nodiscard]] AcPickerField<Product> *picker() const { return m_picker; }
    [[nodiscard]] AcMoneyField *priceField() const { return m_price; }
    [[nodiscard]] const std::optional<QString> &productId() const { return m_productId; }
    // The chosen item when it is loaded.
    [[nodiscard]] std::optional<Product> product() const;
    // The item chosen and the price typed; the price none while it reads as no amount.
    [[nodiscard]] ItemPriceDraft typed() const;

    void choose(const std::optional<Product> &product);

private:
    void refresh();

    tk::Ref m_ref;
    ItemPriceFieldsParams m_params;
    Lookups m_lookups;
    Money m_money;
    std::optional<QString> m_productId;
    AcPickerField<Product> *m_picker;
    AcMoneyField *m_price;
};

} // namespace oz::accounting
