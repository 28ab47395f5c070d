#include "accounting/src/services/pricing_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/wire_records.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

QCoro::Task<PriceQuote> PricingService::quote(QString productId, std::optional<QString> contactId, double quantity,
                                              bool purchase) const
{
    auto calling = m_api.call(QStringLiteral("pricing.quote"), JsonWriter()
                                                                   .add("productId", productId)
                                                                   .add("contactId", contactId)
                                                                   .add("quantity", quantity)
                                                                   .add("purchase", purchase)
                                                                   .take());
    const tk::Json result = co_await calling;
    co_return PriceQuote::fromJson(result);
}

QCoro::Task<std::vector<PriceList>> PricingService::priceLists() const
{
    auto calling = m_api.call(QStringLiteral("pricing.priceLists"));
    const tk::Json result = co_await calling;
    co_return rowsOf<PriceList>(result);
}

QCoro::Task<QString> PricingService::savePriceList(PriceListInput list) const
{
    auto calling = m_api.call(QStringLiteral("pricing.savePriceList"), JsonWriter()
                                                                           .add("id", list.id)
                                                                           .add("name", list.name)
                                                                           .add("description", list.description)
                                                                           .add("adjustmentPercent", list.adjustmentPercent)
                                                                           .add("isActive", list.isActive)
                                                                           .take());
    const tk::Json result = co_await calling;
    co_return savedIdOf(result, "pricing.savePriceList");
}

QCoro::Task<> PricingService::deletePriceList(QString id) const
{
    auto calling = m_api.call(QStringLiteral("pricing.deletePriceList"), idArg(id));
    co_await calling;
}

QCoro::Task<std::vector<PriceListItem>> PricingService::priceListItems(QString priceListId) const
{
    auto calling = m_api.call(QStringLiteral("pricing.priceListItems"), JsonWriter().add("priceListId", priceListId).take());
    const tk::Json result = co_await calling;
    co_return rowsOf<PriceListItem>(result);
}

QCoro::Task<> PricingService::setPriceListItem(QString priceListId, QString productId, double minQuantity,
                                               qint64 priceMinor) const
{
    auto calling = m_api.call(QStringLiteral("pricing.setPriceListItem"), JsonWriter()
                                                                              .add("priceListId", priceListId)
                                                                              .add("productId", productId)
                                                                              .add("minQuantity", minQuantity)
                                                                              .add("priceMinor", priceMinor)
                                                                              .take());
    co_await calling;
}

QCoro::Task<> PricingService::removePriceListItem(QString id) const
{
    auto calling = m_api.call(QStringLiteral("pricing.removePriceListItem"), idArg(id));
    co_await calling;
}

QCoro::Task<std::vector<ContactPrice>> PricingService::contactPrices(QString contactId) const
{
    auto calling = m_api.call(QStringLiteral("pricing.contactPrices"), JsonWriter().add("contactId", contactId).take());
    const tk::Json result = co_await calling;
    co_return rowsOf<ContactPrice>(result);
}

QCoro::Task<> PricingService::setContactPrice(QString contactId, QString productId, qint64 priceMinor) const
{
    auto calling = m_api.call(QStringLiteral("pricing.setContactPrice"), JsonWriter()
                                                                             .add("contactId", contactId)
                                                                             .add("productId", productId)
                                                                             .add("priceMinor", priceMinor)
                                                                             .take());
    co_await calling;
}

QCoro::Task<> PricingService::removeContactPrice(QString id) const
{
    auto calling = m_api.call(QStringLiteral("pricing.removeContactPrice"), idArg(id));
    co_await calling;
}

} // namespace oz::accounting
