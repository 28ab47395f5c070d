#pragma once
// A JSON object of texts kept as it came, for small objects that a record carries and writes
// back rather than looks into (a task's product options). Keys keep their order; a repeated key
// keeps its first place and its last value, as a tk::Json object does. Keys and values are read
// as repeated texts, so a reply of many records with the same options holds one copy of each.
#include "core/wire/json_reader.h"

#include <toolkit/json/json.h>

#include <QtCore/QString>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace oz {

struct TextMap {
    std::vector<std::pair<QString, QString>> entries;

    // The object under `key`, every value a text; none when missing or null. Throws DecodeError
    // naming the member that is not a text.
    [[nodiscard]] static std::optional<TextMap> optionalFrom(const JsonReader &reader, std::string_view key);

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TextMap &, const TextMap &) = default;
};

} // namespace oz
