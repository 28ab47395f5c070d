#pragma once
// One choice inside a product's option group of the quotation catalog.
#include <toolkit/json/json_node.h>

#include <QString>

namespace oz {

struct QuoteOption final {
    // Throws DecodeError; a "rateMinor" must be a number and is not kept (the server prices).
    [[nodiscard]] static QuoteOption fromJson(const tk::JsonNode &json);

    QString code;
    QString label;
    bool isDefault = false;

    friend bool operator==(const QuoteOption &, const QuoteOption &) = default;
};

} // namespace oz
