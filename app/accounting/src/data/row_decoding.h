#pragma once
// Decoding the rows of a books reply: a list, one object, or an object or null, each object
// read by the row type's fromJson with the wire serializer. A wrong shape fails with a
// DecodeError; a failing row reports its position in the list.
//
//   std::vector<Account> accounts = rowsOf<Account>(result);
//   std::optional<TradeDocument> document = optRowOf<TradeDocument>(bundle["document"]);
#include "accounting/src/data/wire_serializer.h"

#include "core/wire/decode_error.h"

#include <toolkit/json/json_node.h>

#include <optional>
#include <string>
#include <vector>

namespace oz::accounting {

// Throws DecodeError naming `what` unless the value is a JSON list.
void requireList(const tk::JsonNode &json, const char *what);

template <class Row>
[[nodiscard]] Row rowOf(const tk::JsonNode &json)
{
    return Row::fromJson(json, wireSerializer());
}

template <class Row>
[[nodiscard]] std::optional<Row> optRowOf(const tk::JsonNode &json)
{
    if (json.isNull())
        return std::nullopt;
    return rowOf<Row>(json);
}

template <class Row>
[[nodiscard]] std::vector<Row> rowsOf(const tk::JsonNode &json)
{
    requireList(json, "rows");
    std::vector<Row> rows;
    rows.reserve(json.size());
    for (const tk::JsonNode entry : json) {
        try {
            rows.push_back(rowOf<Row>(entry));
        } catch (const DecodeError &error) {
            throw error.within("rows[" + std::to_string(rows.size()) + "]");
        }
    }
    return rows;
}

} // namespace oz::accounting
