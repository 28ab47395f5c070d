/*
 * Decodes a price reply from three required keys; the price is read as a TruncatedInteger and
 * unwrapped into the plain integer field.
 */
#include "accounting/src/services/price_quote.h"

#include "core/wire/record_rules.h"

namespace oz::accounting {

PriceQuote PriceQuote::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "PriceQuote");
    return PriceQuote{.unitPriceMinor = r.required<TruncatedInteger>("unitPriceMinor").value,
                      .source = r.required<PriceSource>("source"),
                      .explanation = r.required<QString>("explanation")};
}

} // namespace oz::accounting
