#pragma once
// A choice a sale product asks for ("Finish": matte or gloss), from the catalog's option groups.
#include "core/models/quote_option.h"

#include <vector>

namespace oz {

struct QuoteOptionGroup final {
    [[nodiscard]] static QuoteOptionGroup fromJson(const tk::JsonNode &json);

    QString code;
    QString label;
    bool required = false;
    std::vector<QuoteOption> options;

    friend bool operator==(const QuoteOptionGroup &, const QuoteOptionGroup &) = default;
};

} // namespace oz
