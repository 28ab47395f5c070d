/*
 * Decodes the reply that opens a document. The document, its lines and its contact go through the
 * row decoders, the allocations through AllocationView::fromJson. Nothing is caught here, so an
 * exception from one part leaves the caller with no bundle rather than half of one.
 */
#include "accounting/src/domain/document_bundle.h"

#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"

namespace oz::accounting {

AllocationView AllocationView::fromJson(const tk::JsonNode &json)
{
    const JsonReader reader(json, "AllocationView");
    return {
        .id = reader.required<QString>("id"),
        .date = wireDay(reader, "date"),
        .amountMinor = wholeNumber(reader, "amountMinor"),
        .label = reader.required<QString>("label"),
        .isCredit = reader.required<bool>("isCredit"),
        .paymentId = reader.optional<QString>("paymentId"),
        .otherDocumentId = reader.optional<QString>("otherDocumentId"),
    };
}

DocumentBundle DocumentBundle::fromJson(const tk::JsonNode &json)
{
    const JsonReader reader(json, "DocumentBundle");
    // A part left out reads as null, which only the contact may be.
    const tk::JsonNode none(tk::Json(nullptr));
    // Substituting null leaves it to each row decoder to decide what an absent part means, instead
    // of checking for the keys here.
    DocumentBundle bundle{
        .document = rowOf<TradeDocument>(reader.find("document").value_or(none)),
        .lines = rowsOf<DocumentLine>(reader.find("lines").value_or(none)),
        .contact = optRowOf<Contact>(reader.find("contact").value_or(none)),
    };
    bundle.allocations = reader.list("allocations", &AllocationView::fromJson);
    return bundle;
}

} // namespace oz::accounting
