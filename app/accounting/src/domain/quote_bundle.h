#pragma once
// A quote with what its view needs ("quotes.load"): its lines in order, the customer, and the
// invoice made from it, if any.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/quote.h"
#include "accounting/src/domain/quote_line.h"

#include <toolkit/json/json_node.h>

#include <optional>
#include <vector>

namespace oz::accounting {

struct QuoteBundle {
    Quote quote;
    std::vector<QuoteLine> lines;
    std::optional<Contact> contact;
    std::optional<TradeDocument> invoice;

    [[nodiscard]] static QuoteBundle fromJson(const tk::JsonNode &json);

    [[nodiscard]] QuoteState state() const { return quote.stateWith(invoice ? &*invoice : nullptr); }

    friend bool operator==(const QuoteBundle &, const QuoteBundle &) = default;
};

} // namespace oz::accounting
