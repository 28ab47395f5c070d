#pragma once
// One recorded use of a stock item on a task; the cost is in minor units of the materials'
// currency and only present for users who may see costs.
#include "core/wire/date_time.h"

#include <toolkit/json/json_node.h>

#include <QString>

#include <optional>

namespace oz {

struct MaterialUsageRecord final {
    // Throws DecodeError; "productId" must be a text and is not kept.
    [[nodiscard]] static MaterialUsageRecord fromJson(const tk::JsonNode &json);

    QString id;
    QString name;
    QString sku;
    QString unit;
    double quantity = 0;
    std::optional<QString> notes;
    std::optional<QString> recordedBy;
    DateTime createdAt;
    std::optional<qint64> costMinor;

    friend bool operator==(const MaterialUsageRecord &, const MaterialUsageRecord &) = default;
};

} // namespace oz
