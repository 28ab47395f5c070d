/*
 * Copies a loaded price list into the form its dialog saves, id included, so that the save names
 * the same list.
 */
#include "accounting/src/services/price_list_input.h"

namespace oz::accounting {

PriceListInput PriceListInput::of(const PriceList &list)
{
    return PriceListInput{.id = list.id,
                          .name = list.name,
                          .description = list.description,
                          .adjustmentPercent = list.adjustmentPercent,
                          .isActive = list.isActive};
}

} // namespace oz::accounting
