/*
 * Decodes the reply for one opened document into the header, its lines, its contact and its
 * allocations. The parts are decoded separately, and allocations go through
 * AllocationView::fromJson one by one.
 */
#include "accounting/src/services/document_bundle.h"

#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"

namespace oz::accounting {

// The payment and the other document are read as optional, so an allocation can come without
// either id; the remaining fields are required.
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

DocumentBundle DocumentBundle::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "DocumentBundle");
    // A missing key is handed on as null. Of these three parts just the contact is decoded as
    // optional, so a document without a contact still gives a bundle.
    DocumentBundle bundle{
        .document = rowOf<TradeDocument>(json.value("document", tk::Json())),
        .lines = rowsOf<DocumentLine>(json.value("lines", tk::Json())),
        .contact = optRowOf<Contact>(json.value("contact", tk::Json())),
    };
    bundle.allocations = reader.list("allocations", &AllocationView::fromJson);
    return bundle;
}

} // namespace oz::accounting
