/*
 * Sends the "purchasing.*" operations through the books client and returns each call's task
 * directly. Loading decodes a whole bundle, saving and billing give back an id as text, and the
 * rest expect no value.
 */
#include "accounting/src/services/purchasing_service.h"

#include "accounting/src/services/books_call.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

QCoro::Task<std::vector<PurchaseOrder>> PurchasingService::list() const
{
    return m_api.call(QStringLiteral("purchasing.list"), tk::Json::object(),
                      [](const tk::JsonNode &result) { return recordsOf(result, "orders", &PurchaseOrder::fromJson); });
}

QCoro::Task<PurchaseOrderBundle> PurchasingService::load(QString id) const
{
    return m_api.call(QStringLiteral("purchasing.load"), idArg(id), &PurchaseOrderBundle::fromJson);
}

QCoro::Task<QString> PurchasingService::save(PurchaseOrderInput order) const
{
    // The order is nested under the key "order" rather than spread over the top level.
    return callForText(m_api, QStringLiteral("purchasing.save"), JsonWriter().add("order", order).take());
}

QCoro::Task<> PurchasingService::deleteOrder(QString id) const
{
    return callForNothing(m_api, QStringLiteral("purchasing.delete"), idArg(id));
}

QCoro::Task<> PurchasingService::voidOrder(QString id) const
{
    return callForNothing(m_api, QStringLiteral("purchasing.voidOrder"), idArg(id));
}

QCoro::Task<> PurchasingService::receive(QString id, ReceivedQuantities received) const
{
    // Quantities are passed on unchanged, with nothing added up here: a line that had 4 and now
    // gets 3 more must arrive in `received` as 7. Lines keep the order given, and none at all
    // sends [].
    tk::Json lines = tk::Json::array();
    for (const auto &[lineId, quantity] : received)
        lines.push_back(JsonWriter().add("lineId", lineId).add("quantity", quantity).take());
    return callForNothing(m_api, QStringLiteral("purchasing.receive"),
                          JsonWriter().add("id", id).addWire("received", std::move(lines)).take());
}

QCoro::Task<QString> PurchasingService::createBill(QString id) const
{
    return callForText(m_api, QStringLiteral("purchasing.createBill"), idArg(id));
}

} // namespace oz::accounting
