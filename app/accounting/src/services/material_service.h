#pragma once
// Material groups (named sets of stock products a sale product suggests as its materials) and
// the stock consumed on production tasks as the production side records it. Removing a usage
// record puts its stock back; deleting a group leaves its products and recorded usage alone.
#include "accounting/src/data/reply_values.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

struct MaterialGroup {
    QString id;
    QString name;
    QStringList productIds; // in order

    [[nodiscard]] static MaterialGroup fromJson(const tk::Json &json);

    friend bool operator==(const MaterialGroup &, const MaterialGroup &) = default;
};

// Stock consumed on a production task.
struct MaterialUsage {
    QString id;
    std::optional<qint64> taskId;   // none once the task was deleted
    std::optional<QString> taskName; // kept after the task is deleted
    QString sku;                     // the stock product's code
    QString name;
    QString unit;
    double quantity = 0;
    std::optional<qint64> costMinor; // when known
    std::optional<QString> recordedBy;
    QDateTime createdAt; // local time; only an ISO-8601 text is read

    [[nodiscard]] static MaterialUsage fromJson(const tk::Json &json);

    friend bool operator==(const MaterialUsage &, const MaterialUsage &) = default;
};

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
