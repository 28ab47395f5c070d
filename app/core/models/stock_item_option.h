#pragma once
// A stock item the task's materials section can record use of, with its quantity on hand.
#include <toolkit/json/json_node.h>

#include <QString>

namespace oz {

struct StockItemOption final {
    [[nodiscard]] static StockItemOption fromJson(const tk::JsonNode &json);

    QString id;
    QString sku;
    QString name;
    QString unit;
    double onHand = 0;

    friend bool operator==(const StockItemOption &, const StockItemOption &) = default;
};

} // namespace oz
