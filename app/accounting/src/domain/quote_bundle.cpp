/*
 * Decodes a quote together with its lines, customer and invoice, leaving each part to its own
 * type's decoder.
 */
#include "accounting/src/domain/quote_bundle.h"

#include "accounting/src/data/reply_values.h"

#include "core/wire/record_rules.h"

namespace oz::accounting {

QuoteBundle QuoteBundle::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "QuoteBundle");
    // Contact and invoice may be missing; the quote may not.
    return QuoteBundle{.quote = requiredRecord<Quote>(r, "quote"),
                       .lines = r.list("lines", &QuoteLine::fromJson),
                       .contact = optionalRowAt<Contact>(r, "contact"),
                       .invoice = optionalRowAt<TradeDocument>(r, "invoice")};
}

} // namespace oz::accounting
