#pragma once
// A stock item the task's materials section can record use of, with its quantity on hand.
#include <toolkit/json/json.h>

#include <QString>

namespace oz {

struct StockItemOption final {
    [[nodiscard]] static StockItemOption fromJson(const tk::Json &json);

    QString id;
    QString sku;
    QString name;
    QString unit;
    double onHand = 0;

    friend bool operator==(const StockItemOption &, const StockItemOption &) = default;
};

} // namespace oz
