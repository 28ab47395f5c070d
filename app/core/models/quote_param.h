#pragma once
// A free input a sale product asks for (a number unless its type is "text").
#include <toolkit/json/json_node.h>

#include <QString>

namespace oz {

struct QuoteParam final {
    // The label falls back to the code; a missing type counts as numeric.
    [[nodiscard]] static QuoteParam fromJson(const tk::JsonNode &json);

    QString code;
    QString label;
    bool isNumeric = true;
    bool required = false;

    friend bool operator==(const QuoteParam &, const QuoteParam &) = default;
};

} // namespace oz
