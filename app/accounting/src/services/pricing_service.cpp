/*
 * Sends the "pricing.*" operations through the books client, one operation to a method. Reading
 * methods pass a decoder to the call, savePriceList takes its text reply through callForText, and
 * the methods that set or remove something use callForNothing. None of them is a coroutine: each
 * builds its JSON arguments first and returns the task it is given. No prices are kept here, so a
 * caller sees a change only by asking again.
 */
#include "accounting/src/services/pricing_service.h"

#include "accounting/src/services/books_call.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

QCoro::Task<PriceQuote> PricingService::quote(QString productId, std::optional<QString> contactId, double quantity,
                                              bool purchase) const
{
    return m_api.call(QStringLiteral("pricing.quote"),
                      JsonWriter()
                          .add("productId", productId)
                          .add("contactId", contactId)
                          .add("quantity", quantity)
                          .add("purchase", purchase)
                          .take(),
                      &PriceQuote::fromJson);
}

QCoro::Task<std::vector<PriceList>> PricingService::priceLists() const
{
    // The operation has no arguments, yet an empty object is passed in their place.
    return m_api.call(QStringLiteral("pricing.priceLists"), tk::Json::object(), &rowsOf<PriceList>);
}

// The active flag goes out with every save. An edit should therefore start from
// PriceListInput::of, since a fresh input defaults to active and would reactivate an inactive
// list.
QCoro::Task<QString> PricingService::savePriceList(PriceListInput list) const
{
    return callForText(m_api, QStringLiteral("pricing.savePriceList"),
                       JsonWriter()
                           .add("id", list.id)
                           .add("name", list.name)
                           .add("description", list.description)
                           .add("adjustmentPercent", list.adjustmentPercent)
                           .add("isActive", list.isActive)
                           .take());
}

QCoro::Task<> PricingService::deletePriceList(QString id) const
{
    return callForNothing(m_api, QStringLiteral("pricing.deletePriceList"), idArg(id));
}

QCoro::Task<std::vector<PriceListItem>> PricingService::priceListItems(QString priceListId) const
{
    return m_api.call(QStringLiteral("pricing.priceListItems"), JsonWriter().add("priceListId", priceListId).take(),
                      &rowsOf<PriceListItem>);
}

// The item is found by list, product and minimum quantity, not by an id. Saving a price for 12
// where one for 10 exists therefore adds a second break; the one for 10 stays until
// removePriceListItem is called with its id.
QCoro::Task<> PricingService::setPriceListItem(QString priceListId, QString productId, double minQuantity,
                                               qint64 priceMinor) const
{
    return callForNothing(m_api, QStringLiteral("pricing.setPriceListItem"),
                          JsonWriter()
                              .add("priceListId", priceListId)
                              .add("productId", productId)
                              .add("minQuantity", minQuantity)
                              .add("priceMinor", priceMinor)
                              .take());
}

QCoro::Task<> PricingService::removePriceListItem(QString id) const
{
    return callForNothing(m_api, QStringLiteral("pricing.removePriceListItem"), idArg(id));
}

QCoro::Task<std::vector<ContactPrice>> PricingService::contactPrices(QString contactId) const
{
    return m_api.call(QStringLiteral("pricing.contactPrices"), JsonWriter().add("contactId", contactId).take(),
                      &rowsOf<ContactPrice>);
}

// A special price has no minimum quantity, so contact and product alone say which price is meant.
QCoro::Task<> PricingService::setContactPrice(QString contactId, QString productId, qint64 priceMinor) const
{
    return callForNothing(
        m_api, QStringLiteral("pricing.setContactPrice"),
        JsonWriter().add("contactId", contactId).add("productId", productId).add("priceMinor", priceMinor).take());
}

QCoro::Task<> PricingService::removeContactPrice(QString id) const
{
    return callForNothing(m_api, QStringLiteral("pricing.removeContactPrice"), idArg(id));
}

} // namespace oz::accounting
