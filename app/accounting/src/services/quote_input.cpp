/*
 * Builds the JSON of a quote, its lines nested in the editor's order and its days written as text
 * keys.
 */
#include "accounting/src/services/quote_input.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/wire_args.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

tk::Json QuoteLineInput::toJson() const
{
    // The line's id is sent along, unlike on purchase orders, so a line taken from a saved quote
    // must keep its id or it counts as new.
    return JsonWriter()
        .add("id", id)
        .add("productId", productId)
        .add("description", description)
        .add("quantity", quantity)
        .add("unit", unit)
        .add("unitPriceMinor", unitPriceMinor)
        .add("discountPercent", discountPercent)
        .add("taxCodeId", taxCodeId)
        .add("accountId", accountId)
        .take();
}

tk::Json QuoteInput::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("contactId", contactId)
        .add("date", dayKey(date))
        .addWire("expiryDate", optDayArg(expiryDate))
        .add("projectId", projectId)
        .add("reference", reference)
        .add("notes", notes)
        .add("terms", terms)
        .add("lines", lines)
        .take();
}

} // namespace oz::accounting
