#pragma once
// Stock consumed on a production task as the production side records it. Removing a usage
// record puts its stock back.
#include <toolkit/json/json.h>

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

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

} // namespace oz::accounting
