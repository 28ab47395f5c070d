#pragma once
// Decoding the rows of a books reply: a list, one object, or an object or null, each object
// read by the row type's fromJson with the wire serializer; and any list of records, each entry
// read by its own decoder. A wrong shape fails with a DecodeError; a failing entry reports its
// position in the list.
//
//   std::vector<Account> accounts = rowsOf<Account>(result);
//   std::optional<TradeDocument> document = optRowOf<TradeDocument>(bundle["document"]);
//   std::vector<Quote> quotes = recordsOf(result, "quotes", &Quote::fromJson);
#include "accounting/src/data/wire_serializer.h"

#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"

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

// A list, each entry read by `decode` (taking a tk::JsonNode, or a tk::Json, such as a record's
// fromJson), each built in its slot; a failing entry reports its position under `what`.
template <class Decode>
[[nodiscard]] auto recordsOf(const tk::JsonNode &json, const std::string &what, Decode &&decode)
{
    requireList(json, what.c_str());
    std::vector<DecodedType<Decode>> records;
    records.reserve(json.size());
    for (const tk::JsonNode entry : json) {
        try {
            records.emplace_back(DecodedInPlace<Decode>{decode, entry});
        } catch (const DecodeError &error) {
            throw error.within(what + "[" + std::to_string(records.size()) + "]");
        }
    }
    return records;
}

template <class Row>
[[nodiscard]] std::vector<Row> rowsOf(const tk::JsonNode &json)
{
    return recordsOf(json, "rows", &rowOf<Row>);
}

} // namespace oz::accounting
