/*
 * Converts between a JSON object of texts and a list of pairs, sharing strings through the open
 * RepeatedTexts table when there is one.
 */
#include "core/wire/text_map.h"

#include "core/wire/repeated_texts.h"

#include <algorithm>

namespace oz {

std::optional<TextMap> TextMap::optionalFrom(const JsonReader &reader, std::string_view key)
{
    const std::optional<JsonReader> object = reader.optionalObject(key);
    if (!object)
        return std::nullopt;
    TextMap map;
    const tk::JsonNode::Members members = object->json().members();
    // An upper bound, since repeated keys merge into one entry.
    map.entries.reserve(members.size());
    for (const auto &[name, value] : members) {
        if (!value.isText())
            object->fail(name, std::string("must be a text, got ") + jsonKindName(value));
        QString text = RepeatedTexts::text(value.textValue());
        const QString entryKey = RepeatedTexts::text(name);
        // Members a=1, b=2, a=3 end as a=3, b=2: the second a replaces the value but keeps the
        // first one's place. The search is linear, so its cost grows with the square of the key
        // count.
        const auto same = std::find_if(map.entries.begin(), map.entries.end(),
                                       [&](const auto &entry) { return entry.first == entryKey; });
        if (same != map.entries.end())
            same->second = std::move(text);
        else
            map.entries.emplace_back(entryKey, std::move(text));
    }
    return map;
}

tk::Json TextMap::toJson() const
{
    tk::Json object = tk::Json::object();
    for (const auto &[key, value] : entries)
        object[key.toStdString()] = value.toStdString();
    return object;
}

} // namespace oz
