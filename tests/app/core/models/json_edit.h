#pragma once
// Builds the JSON rows of the record tables: a valid base record with some keys set or removed.
#include "core/wire/decode_error.h"

#include <toolkit/json/json.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace oz::test {

// One edit: the key and its new value, or kRemove to remove the key. The value is a plain
// tk::Json so that braces build objects: {"project", {{"id", 1}}} sets {"id": 1}.
using JsonEdit = std::pair<std::string, tk::Json>;

inline const tk::Json kRemove = tk::Json(tk::Json::value_t::discarded);

[[nodiscard]] inline tk::Json edited(tk::Json base, const std::vector<JsonEdit> &edits)
{
    for (const auto &[key, value] : edits) {
        if (value.is_discarded())
            base.erase(key);
        else
            base[key] = value;
    }
    return base;
}

[[nodiscard]] inline std::vector<std::string> keysOf(const tk::Json &object)
{
    std::vector<std::string> keys;
    for (const auto &item : object.items())
        keys.push_back(item.key());
    return keys;
}

// A row of a decoding table: edits to the base record and whether the result must decode.
struct DecodeRow {
    const char *name;
    std::vector<JsonEdit> edits;
    bool decodes;
};

// Decodes every row's record with `decode`; a row that must not decode must fail with DecodeError.
template<class Decode>
void expectDecoding(const tk::Json &base, Decode decode, const std::vector<DecodeRow> &rows)
{
    for (const DecodeRow &row : rows) {
        SCOPED_TRACE(row.name);
        const tk::Json json = edited(base, row.edits);
        if (row.decodes)
            EXPECT_NO_THROW((void)decode(json));
        else
            EXPECT_THROW((void)decode(json), DecodeError);
    }
}

} // namespace oz::test
