/*
 * Decodes purchase orders and their lines from the server's JSON. A reader bound to one object
 * checks each key as it is taken, so a record is either built whole or not at all.
 */
#include "accounting/src/domain/purchase_order.h"

#include "accounting/src/data/reply_values.h"

#include "core/wire/record_rules.h"

namespace oz::accounting {

PurchaseOrder PurchaseOrder::fromJson(const tk::JsonNode &json)
{
    // The name given to the reader is that of the record being decoded.
    const JsonReader r(json, "PurchaseOrder");
    // Initialisers run in the order written, so with several bad keys the first one in this list
    // is the one that fails. Dates and whole amounts are decoded through wrapper types, and .value
    // takes out the plain value.
    return PurchaseOrder{.id = r.required<QString>("id"),
                         .number = r.required<QString>("number"),
                         .contactId = r.optional<QString>("contactId"),
                         .date = r.required<WireDateTime>("date").value,
                         .requiredDate = optionalDateTimeAt(r, "requiredDate"),
                         .status = r.required<PurchaseOrderStatus>("status"),
                         .totalMinor = r.required<TruncatedInteger>("totalMinor").value,
                         .paymentTermsDays = r.required<TruncatedInteger>("paymentTermsDays").value,
                         .reference = r.optional<QString>("reference"),
                         .notes = r.optional<QString>("notes"),
                         .billDocumentId = r.optional<QString>("billDocumentId"),
                         .createdBy = r.optional<QString>("createdBy"),
                         .createdAt = r.required<WireDateTime>("createdAt").value};
}

PurchaseOrderLine PurchaseOrderLine::fromJson(const tk::JsonNode &json)
{
    // The same scheme as for the order itself.
    const JsonReader r(json, "PurchaseOrderLine");
    // Lines come in order; their position is checked, not kept.
    r.check<double>("lineOrder");
    // The unit price is read as a double so that a price of 12.5 minor units keeps its half,
    // whereas tax and amount go into whole minor units. Quantities are real numbers too, so 2.5 of
    // a unit can be ordered or received.
    return PurchaseOrderLine{.id = r.required<QString>("id"),
                             .productId = r.optional<QString>("productId"),
                             .description = r.optional<QString>("description"),
                             .quantityOrdered = r.required<double>("quantityOrdered"),
                             .quantityReceived = r.required<double>("quantityReceived"),
                             .unit = r.optional<QString>("unit"),
                             .unitPriceMinor = r.required<double>("unitPriceMinor"),
                             .taxMinor = r.required<TruncatedInteger>("taxMinor").value,
                             .amountMinor = r.required<TruncatedInteger>("amountMinor").value,
                             .taxCode = r.optional<QString>("taxCode"),
                             .taxCodeId = r.optional<QString>("taxCodeId"),
                             .accountId = r.optional<QString>("accountId")};
}

} // namespace oz::accounting
