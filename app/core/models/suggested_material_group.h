#pragma once
// A material group the task's kind of work usually takes, with the stock items in it.
#include "core/models/stock_item_option.h"

#include <vector>

namespace oz {

struct SuggestedMaterialGroup final {
    [[nodiscard]] static SuggestedMaterialGroup fromJson(const tk::JsonNode &json);

    QString name;
    std::vector<StockItemOption> items;

    friend bool operator==(const SuggestedMaterialGroup &, const SuggestedMaterialGroup &) = default;
};

} // namespace oz
