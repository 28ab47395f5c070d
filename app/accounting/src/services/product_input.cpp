/*
 * Writes the item's fields as one flat object whose keys match the member names. Optionals go to
 * the writer as they are, with no test here that would skip an empty one. A field added to the
 * struct must be added here too, or it is never sent.
 */
#include "accounting/src/services/product_input.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

tk::Json ProductInput::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("sku", sku)
        .add("name", name)
        .add("description", description)
        .add("kind", kind)
        .add("unit", unit)
        .add("salePriceMinor", salePriceMinor)
        .add("purchasePriceMinor", purchasePriceMinor)
        .add("salesAccountId", salesAccountId)
        .add("purchaseAccountId", purchaseAccountId)
        .add("salesTaxCodeId", salesTaxCodeId)
        .add("purchaseTaxCodeId", purchaseTaxCodeId)
        .add("reorderLevel", reorderLevel)
        .add("reorderQuantity", reorderQuantity)
        .add("barcode", barcode)
        .add("isActive", isActive)
        .take();
}

} // namespace oz::accounting
