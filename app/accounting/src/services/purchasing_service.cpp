#include "accounting/src/services/purchasing_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/wire_records.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

QCoro::Task<std::vector<PurchaseOrder>> PurchasingService::list() const
{
    auto calling = m_api.call(QStringLiteral("purchasing.list"));
    const tk::Json result = co_await calling;
    co_return recordsOf<PurchaseOrder>(result, "orders");
}

QCoro::Task<PurchaseOrderBundle> PurchasingService::load(QString id) const
{
    auto calling = m_api.call(QStringLiteral("purchasing.load"), idArg(id));
    const tk::Json result = co_await calling;
    co_return PurchaseOrderBundle::fromJson(result);
}

QCoro::Task<QString> PurchasingService::save(PurchaseOrderInput order) const
{
    auto calling = m_api.call(QStringLiteral("purchasing.save"), JsonWriter().add("order", order).take());
    const tk::Json result = co_await calling;
    co_return savedIdOf(result, "purchasing.save");
}

QCoro::Task<> PurchasingService::deleteOrder(QString id) const
{
    auto calling = m_api.call(QStringLiteral("purchasing.delete"), idArg(id));
    co_await calling;
}

QCoro::Task<> PurchasingService::voidOrder(QString id) const
{
    auto calling = m_api.call(QStringLiteral("purchasing.voidOrder"), idArg(id));
    co_await calling;
}

QCoro::Task<> PurchasingService::receive(QString id, ReceivedQuantities received) const
{
    tk::Json lines = tk::Json::array();
    for (const auto &[lineId, quantity] : received)
        lines.push_back(JsonWriter().add("lineId", lineId).add("quantity", quantity).take());
    auto calling = m_api.call(QStringLiteral("purchasing.receive"),
                              JsonWriter().add("id", id).addWire("received", std::move(lines)).take());
    co_await calling;
}

QCoro::Task<QString> PurchasingService::createBill(QString id) const
{
    auto calling = m_api.call(QStringLiteral("purchasing.createBill"), idArg(id));
    const tk::Json result = co_await calling;
    co_return savedIdOf(result, "purchasing.createBill");
}

} // namespace oz::accounting
