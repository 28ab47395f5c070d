#pragma once
// The pricing area of the books ("pricing.*"): price lists with their explicit prices and
// quantity breaks, contacts' special prices, and the price question the line editors ask
// when a product is chosen. The server decides which price applies. Holds the books client
// and nothing else; Books makes one on first use.
#include "accounting/src/data/schema/contact_price.h"
#include "accounting/src/data/schema/price_list.h"
#include "accounting/src/data/schema/price_list_item.h"
#include "accounting/src/services/price_list_input.h"
#include "accounting/src/services/price_quote.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

class PricingService final
{
public:
    explicit PricingService(BooksApi &api) : m_api(api) {}

    // The unit price for `quantity` of the product, for the contact (none: no contact), for a
    // purchase or a sale.
    [[nodiscard]] QCoro::Task<PriceQuote> quote(QString productId, std::optional<QString> contactId,
                                                double quantity, bool purchase = false) const;

    [[nodiscard]] QCoro::Task<std::vector<PriceList>> priceLists() const;
    // The id of the saved list, new or existing.
    [[nodiscard]] QCoro::Task<QString> savePriceList(PriceListInput list) const;
    [[nodiscard]] QCoro::Task<> deletePriceList(QString id) const;

    [[nodiscard]] QCoro::Task<std::vector<PriceListItem>> priceListItems(QString priceListId) const;
    // Replaces the price of the item with the same list, product and minimum quantity, or adds one.
    [[nodiscard]] QCoro::Task<> setPriceListItem(QString priceListId, QString productId, double minQuantity,
                                                 qint64 priceMinor) const;
    [[nodiscard]] QCoro::Task<> removePriceListItem(QString id) const;

    [[nodiscard]] QCoro::Task<std::vector<ContactPrice>> contactPrices(QString contactId) const;
    [[nodiscard]] QCoro::Task<> setContactPrice(QString contactId, QString productId, qint64 priceMinor) const;
    [[nodiscard]] QCoro::Task<> removeContactPrice(QString id) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
