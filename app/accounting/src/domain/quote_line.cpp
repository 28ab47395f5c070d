/*
 * Decodes one quote line from the server's JSON. It is lenient about the price source, where an
 * unfamiliar value becomes none, but strict about the breakdown, where a wrong shape fails the
 * line.
 */
#include "accounting/src/domain/quote_line.h"

#include "core/wire/record_rules.h"

namespace oz::accounting {
namespace {

// A source the client does not know yet is no source rather than a failed quote.
std::optional<LinePriceSource> priceSourceOf(const std::optional<tk::JsonNode> &wire)
{
    // A missing source and one that is not a text end the same way as an unknown name.
    if (!wire || !wire->isText())
        return std::nullopt;
    return enumFromName<LinePriceSource>(wire->textValue());
}

// Takes the reader rather than a found value, so that a failure can be reported under the
// "breakdown" key.
std::optional<tk::Json> breakdownOf(const JsonReader &r)
{
    std::optional<tk::Json> breakdown = r.optional<tk::Json>("breakdown");
    // The optional read takes JSON of other kinds too, so the kind is tested here: an array or a
    // number fails, while an absent breakdown passes as none.
    if (breakdown && !breakdown->is_object())
        r.fail("breakdown", std::string("must be an object, got ") + jsonKindName(*breakdown));
    return breakdown;
}

} // namespace

QuoteLine QuoteLine::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "QuoteLine");
    // The server sends lines in order; position and group are checked, not kept.
    r.check<double>("lineOrder");
    r.checkOptional<QString>("quoteGroup");
    // The unit price goes into whole minor units here, unlike that of a purchase order line, which
    // keeps fractions. The two flags may be left out and then read as false.
    return QuoteLine{.id = r.required<QString>("id"),
                     .productId = r.optional<QString>("productId"),
                     .description = r.optional<QString>("description"),
                     .quantity = r.required<double>("quantity"),
                     .unit = r.optional<QString>("unit"),
                     .unitPriceMinor = r.required<TruncatedInteger>("unitPriceMinor").value,
                     .discountPercent = r.required<double>("discountPercent"),
                     .taxCodeId = r.optional<QString>("taxCodeId"),
                     .accountId = r.optional<QString>("accountId"),
                     .netMinor = r.required<TruncatedInteger>("netMinor").value,
                     .taxMinor = r.required<TruncatedInteger>("taxMinor").value,
                     .saleProductId = r.optional<QString>("saleProductId"),
                     .priceSource = priceSourceOf(r.find("priceSource")),
                     .breakdown = breakdownOf(r),
                     .needsReview = r.defaulted<bool>("needsReview", false),
                     .generated = r.defaulted<bool>("generated", false)};
}

} // namespace oz::accounting
