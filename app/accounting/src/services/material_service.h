#pragma once
// Material groups (named sets of stock products a sale product suggests as its materials) and
// the stock consumed on production tasks as the production side records it. Removing a usage
// record puts its stock back; deleting a group leaves its products and recorded usage alone.
#include "accounting/src/data/reply_values.h"
#include "accounting/src/domain/material_group.h"
#include "accounting/src/domain/material_usage.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

class MaterialService final
{
public:
    // The usage list shows no more records than this.
    static constexpr int kUsageLimit = 200;

    explicit MaterialService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<std::vector<MaterialGroup>> groups() const;
    // `id` none makes a new group; the group's id.
    [[nodiscard]] QCoro::Task<QString> saveGroup(std::optional<QString> id, QString name, QStringList productIds) const;
    [[nodiscard]] QCoro::Task<> deleteGroup(QString id) const;
    // The group ids of each sale product; a product left out has none.
    [[nodiscard]] QCoro::Task<TextListMap> productGroups() const;
    // `groupIds` is the product's complete set of groups.
    [[nodiscard]] QCoro::Task<> setProductGroups(QString saleProductId, QStringList groupIds) const;
    // The latest usage records of every task.
    [[nodiscard]] QCoro::Task<std::vector<MaterialUsage>> usage() const;
    [[nodiscard]] QCoro::Task<> removeUsage(QString id) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
