#pragma once
// A price list as its dialog saves it ("pricing.savePriceList"). A new list has no id and is
// active; an existing one keeps the isActive it was loaded with, so editing an inactive list
// does not reactivate it.
#include "accounting/src/data/schema/price_list.h"

#include <QString>

#include <optional>

namespace oz::accounting {

struct PriceListInput {
    std::optional<QString> id;
    QString name;
    std::optional<QString> description;
    double adjustmentPercent{}; // 0 for none
    bool isActive = true;

    // The list as it was loaded, to be edited and saved again.
    [[nodiscard]] static PriceListInput of(const PriceList &list);

    friend bool operator==(const PriceListInput &, const PriceListInput &) = default;
};

} // namespace oz::accounting
