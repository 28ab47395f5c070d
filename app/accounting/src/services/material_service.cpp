/*
 * Sends the requests for material groups, for the groups tied to products, and for material usage
 * through the shared BooksApi. Lists and maps are decoded by helpers that take a label for the
 * reply, saving a group yields its id, and the other changes yield nothing. No groups or usage are
 * kept here, so a screen needs a new read to see a change.
 */
#include "accounting/src/services/material_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/services/books_call.h"

#include "core/wire/date_time.h"

namespace oz::accounting {

QCoro::Task<std::vector<MaterialGroup>> MaterialService::groups() const
{
    return m_api.call(QStringLiteral("materials.groups"), tk::Json::object(), [](const tk::JsonNode &result) {
        return recordsOf(result, "material groups", &MaterialGroup::fromJson);
    });
}

// An unset id still has its key in the request, through optTextArg. The product ids go along as
// one list under the same call as the name, so renaming a group also means passing its products.
QCoro::Task<QString> MaterialService::saveGroup(std::optional<QString> id, QString name, QStringList productIds) const
{
    tk::Json parameters = {
        {"id", optTextArg(id)},
        {"name", name.toStdString()},
        {"productIds", textListArg(productIds)},
    };
    return callForText(m_api, QStringLiteral("materials.saveGroup"), std::move(parameters));
}

// Awaits the call and drops its reply, so the caller learns of success by the task finishing and
// of failure by the exception.
QCoro::Task<> MaterialService::deleteGroup(QString id) const
{
    auto calling = m_api.call(QStringLiteral("materials.deleteGroup"), {{"id", id.toStdString()}});
    co_await calling;
}

QCoro::Task<TextListMap> MaterialService::productGroups() const
{
    return m_api.call(QStringLiteral("materials.productGroups"), tk::Json::object(),
                      [](const tk::Json &result) { return textListMapOf(result, "product groups"); });
}

// Takes the product's groups as one list, with no separate call to add or remove a single one. To
// add a group, pass the present ids together with the new one.
QCoro::Task<> MaterialService::setProductGroups(QString saleProductId, QStringList groupIds) const
{
    tk::Json parameters = {{"saleProductId", saleProductId.toStdString()}, {"groupIds", textListArg(groupIds)}};
    auto calling = m_api.call(QStringLiteral("materials.setProductGroups"), std::move(parameters));
    co_await calling;
}

// One limit covers the request for all tasks together, so a busy task can take up places that
// others would have had. Picking out one task's records is left to the caller.
QCoro::Task<std::vector<MaterialUsage>> MaterialService::usage() const
{
    // No task named: the records of every task.
    tk::Json parameters = {{"taskId", nullptr}, {"limit", kUsageLimit}};
    return m_api.call(QStringLiteral("materials.usage"), std::move(parameters), [](const tk::JsonNode &result) {
        return recordsOf(result, "material usage", &MaterialUsage::fromJson);
    });
}

// Takes the id of a usage record, not of a product or task; all of these are plain strings, so the
// compiler cannot tell them apart.
QCoro::Task<> MaterialService::removeUsage(QString id) const
{
    auto calling = m_api.call(QStringLiteral("materials.removeUsage"), {{"id", id.toStdString()}});
    co_await calling;
}

} // namespace oz::accounting
