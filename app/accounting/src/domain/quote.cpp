/*
 * Decodes a quote from the server's JSON and derives the state shown for it. The stored status is
 * only one input to that state: an invoice that is not voided outranks it, and an open quote is
 * further split by its expiry day. The derivation reads today's date on each call, so the same
 * quote can change state overnight without being loaded again.
 */
#include "accounting/src/domain/quote.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/reply_values.h"

#include "core/wire/record_rules.h"

namespace oz::accounting {
namespace {

// Any other value, or none, is a quote without a kind: older quotes carry none.
std::optional<QuoteKind> quoteKindOf(const std::optional<tk::JsonNode> &wire)
{
    // A value that is not a text, such as a number, counts as no kind and does not fail the quote.
    if (!wire || !wire->isText())
        return std::nullopt;
    if (wire->textValue() == "main")
        return QuoteKind::main;
    // The wire text differs from the name "addOn" in EnumNames, so a lookup by that name would
    // miss it.
    if (wire->textValue() == "add_on")
        return QuoteKind::addOn;
    return std::nullopt;
}

} // namespace

Quote Quote::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "Quote");
    // Sent with every quote but not kept here; checked so that a reply of another shape fails.
    r.checkOptional<QString>("workspaceProjectId");
    r.checkOptional<QString>("supersedesId");
    r.checkOptional<double>("discountPercent");
    // A quote sent without a revision gets 0.
    return Quote{.id = r.required<QString>("id"),
                 .number = r.required<QString>("number"),
                 .contactId = r.optional<QString>("contactId"),
                 .date = r.required<WireDateTime>("date").value,
                 .expiryDate = optionalDateTimeAt(r, "expiryDate"),
                 .status = r.required<QuoteStatus>("status"),
                 .projectId = r.optional<QString>("projectId"),
                 .reference = r.optional<QString>("reference"),
                 .notes = r.optional<QString>("notes"),
                 .terms = r.optional<QString>("terms"),
                 .subtotalMinor = r.required<TruncatedInteger>("subtotalMinor").value,
                 .taxMinor = r.required<TruncatedInteger>("taxMinor").value,
                 .totalMinor = r.required<TruncatedInteger>("totalMinor").value,
                 .invoiceDocumentId = r.optional<QString>("invoiceDocumentId"),
                 .createdBy = r.optional<QString>("createdBy"),
                 .createdAt = r.required<WireDateTime>("createdAt").value,
                 .kind = quoteKindOf(r.find("kind")),
                 .revision = r.defaulted<TruncatedInteger>("revision", {}).value,
                 .supersededById = r.optional<QString>("supersededById")};
}

bool Quote::isExpired() const
{
    // Day keys are compared, not times, so the hour in the expiry date has no effect: a quote
    // expiring on 10 March is still open throughout that day and expired on the 11th.
    return status == QuoteStatus::open && expiryDate && dayKey(*expiryDate) < dayKey(today());
}

QuoteState Quote::stateWith(const TradeDocument *invoice) const
{
    // Checked before the status, so an open, declined or expired quote with a live invoice shows
    // as invoiced. Once that invoice is voided, the quote falls back to its own state.
    if (invoice && invoice->status != DocumentStatus::voided)
        return QuoteState::invoiced;
    switch (status) {
    case QuoteStatus::declined:
        return QuoteState::declined;
    case QuoteStatus::accepted:
        return QuoteState::accepted;
    case QuoteStatus::open:
        break;
    }
    // Just open quotes get this far, as the other two statuses have returned.
    return isExpired() ? QuoteState::expired : QuoteState::open;
}

} // namespace oz::accounting
