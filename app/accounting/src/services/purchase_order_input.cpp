/*
 * Builds the JSON of a purchase order, with each line written by its own toJson and the days
 * turned into text keys.
 */
#include "accounting/src/services/purchase_order_input.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/wire_args.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

tk::Json PurchaseOrderLineInput::toJson() const
{
    return JsonWriter()
        .add("productId", productId)
        .add("description", description)
        .add("quantityOrdered", quantityOrdered)
        .add("unit", unit)
        .add("unitPriceMinor", unitPriceMinor)
        .add("taxCodeId", taxCodeId)
        .add("accountId", accountId)
        .take();
}

tk::Json PurchaseOrderInput::toJson() const
{
    // requiredDate uses addWire because optDayArg has already made the wire value, covering the
    // case of no date; the plain date is always sent as a day key.
    return JsonWriter()
        .add("id", id)
        .add("contactId", contactId)
        .add("date", dayKey(date))
        .addWire("requiredDate", optDayArg(requiredDate))
        .add("reference", reference)
        .add("notes", notes)
        .add("paymentTermsDays", paymentTermsDays)
        .add("lines", lines)
        .take();
}

} // namespace oz::accounting
