#pragma once
// Strict reading of one JSON object of a record. Every accessor names the key; a key that is
// missing, or present with the wrong JSON kind, throws DecodeError naming the record path and the
// key, so a record decodes whole or not at all. Keys the record does not ask for are ignored.
//
//   JsonReader r(json, "Task");
//   int id = r.required<int>("id");                      // missing, null or 3.0: DecodeError
//   std::optional<QString> ref = r.optional<QString>("ref"); // missing or null: none
//   int runs = r.defaulted<int>("runs", 1);              // missing or null: 1
//   r.check<DateTime>("dateStarted");                    // must read, nothing kept
//   QString projectId = r.object("project").required<QString>("id");
//   auto specs = r.list("printSpecs", &PrintSpec::fromJson);
//
// The object is a node of a parsed text (tk::JsonNode; a tk::Json converts to one). Keys and
// record names are string literals: the reader keeps views of them.
#include "core/wire/decode_error.h"
#include "core/wire/json_value.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>
#include <toolkit/json/json_object_index.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace oz {

// Decoders of entries and nested values take `const tk::JsonNode &`; one written for a
// `const tk::Json &` is still accepted and is handed a copy of the value.
template<class Decode>
decltype(auto) invokeDecoder(Decode &decode, const tk::JsonNode &node)
{
    if constexpr (std::is_invocable_v<Decode &, const tk::JsonNode &>)
        return std::invoke(decode, node);
    else
        return std::invoke(decode, node.toJson());
}

template<class Decode>
using DecodedType = std::decay_t<decltype(invokeDecoder(std::declval<Decode &>(), std::declval<const tk::JsonNode &>()))>;

// One entry decoded where a container puts it: `list.emplace_back(DecodedInPlace<Decode>{decode,
// entry})` constructs the record in its slot from the decoder's return value, so a record of a
// thousand bytes is built once, not built and then moved in and the moved-from copy destroyed.
template<class Decode>
struct DecodedInPlace {
    Decode &decode;
    const tk::JsonNode &entry;

    operator DecodedType<Decode>() && { return invokeDecoder(decode, entry); }
};

// What a key read as T gives: T itself, except for tags such as RepeatedText that read as
// another type.
template<class T>
using ReadType = decltype(JsonValue<T>::read(std::declval<const tk::JsonNode &>()));

class JsonReader final
{
public:
    // Throws DecodeError unless `json` is an object.
    JsonReader(tk::JsonNode json, std::string_view record);

    [[nodiscard]] const tk::JsonNode &json() const { return m_json; }
    [[nodiscard]] std::string path() const;

    // The key's value as it is, null included; none when the key is missing. Inline for the
    // laid-out index, which answers nearly every look-up of a record.
    [[nodiscard]] std::optional<tk::JsonNode> find(std::string_view key) const
    {
        if (m_index)
            return m_index->find(key);
        return findBeforeIndex(key);
    }
    // The key is present and not null.
    [[nodiscard]] bool has(std::string_view key) const
    {
        const std::optional<tk::JsonNode> value = find(key);
        return value && !value->isNull();
    }

    template<class T>
    [[nodiscard]] ReadType<T> required(std::string_view key) const
    {
        const std::optional<tk::JsonNode> value = find(key);
        if (!value)
            fail(key, "is missing");
        return as<T>(key, *value);
    }

    template<class T>
    [[nodiscard]] std::optional<ReadType<T>> optional(std::string_view key) const
    {
        const std::optional<tk::JsonNode> value = find(key);
        if (!value || value->isNull())
            return std::nullopt;
        return as<T>(key, *value);
    }

    template<class T>
    [[nodiscard]] ReadType<T> defaulted(std::string_view key, ReadType<T> fallback) const
    {
        const std::optional<tk::JsonNode> value = find(key);
        if (!value || value->isNull())
            return fallback;
        return as<T>(key, *value);
    }

    // Validates a key whose value the record does not keep.
    template<class T>
    void check(std::string_view key) const
    {
        (void)required<T>(key);
    }
    template<class T>
    void checkOptional(std::string_view key) const
    {
        (void)optional<T>(key);
    }

    // Converts a value already found under `key`, failing with this record's context.
    template<class T>
    [[nodiscard]] ReadType<T> as(std::string_view key, const tk::JsonNode &value) const
    {
        if (value.isNull())
            fail(key, "must not be null");
        try {
            return JsonValue<T>::read(value);
        } catch (const WireProblem &problem) {
            fail(key, problem.text);
        }
    }

    // A nested object; `object` requires it, `optionalObject` gives none for missing or null.
    [[nodiscard]] JsonReader object(std::string_view key) const;
    [[nodiscard]] std::optional<JsonReader> optionalObject(std::string_view key) const;

    // A list whose entries are decoded by `decode(const tk::JsonNode &)`; a DecodeError of an entry
    // is reported with the entry's position. `optionalList` gives an empty list for missing or null.
    // The list is a std::vector of the entries unless another container is named first
    // (`r.list<InlineList<PrintSpec, 2>>("printSpecs", &PrintSpec::fromJson)`).
    template<class List = void, class Decode>
    [[nodiscard]] auto list(std::string_view key, Decode &&decode) const
    {
        const std::optional<tk::JsonNode> value = find(key);
        if (!value)
            fail(key, "is missing");
        return listOf<ListType<List, Decode>>(key, *value, decode);
    }
    template<class List = void, class Decode>
    [[nodiscard]] auto optionalList(std::string_view key, Decode &&decode) const
    {
        const std::optional<tk::JsonNode> value = find(key);
        if (!value || value->isNull())
            return ListType<List, Decode>{};
        return listOf<ListType<List, Decode>>(key, *value, decode);
    }

    // The value under a present key decoded by `decode(const tk::JsonNode &)`, typically another
    // record's fromJson; its DecodeError is reported under this record's path.
    template<class Decode>
    [[nodiscard]] auto decodeWith(std::string_view key, Decode &&decode) const
    {
        const std::optional<tk::JsonNode> value = find(key);
        if (!value)
            fail(key, "is missing");
        try {
            return invokeDecoder(decode, *value);
        } catch (const DecodeError &error) {
            throw error.within(path() + "." + std::string(key));
        }
    }

    // Lists of plain values.
    template<class T>
    [[nodiscard]] std::vector<ReadType<T>> values(std::string_view key) const
    {
        return list(key, [](const tk::JsonNode &entry) {
            if (entry.isNull())
                throw WireProblem{"must not be null"};
            return JsonValue<T>::read(entry);
        });
    }

    // The recurring list of references: every entry an object whose "id" is a required T.
    template<class T, class List = std::vector<ReadType<T>>>
    [[nodiscard]] List ids(std::string_view key) const
    {
        return list<List>(key, &JsonReader::idOf<T>);
    }
    template<class T, class List = std::vector<ReadType<T>>>
    [[nodiscard]] List optionalIds(std::string_view key) const
    {
        return optionalList<List>(key, &JsonReader::idOf<T>);
    }
    template<class T>
    [[nodiscard]] static ReadType<T> idOf(const tk::JsonNode &entry)
    {
        return JsonReader(entry, "entry").required<T>("id");
    }

    [[noreturn]] void fail(std::string_view key, const std::string &problem) const;

private:
    JsonReader(tk::JsonNode json, const JsonReader *parent, std::string_view name);

    template<class List, class Decode>
    using ListType = std::conditional_t<std::is_void_v<List>, std::vector<DecodedType<Decode>>, List>;

    template<class List, class Decode>
    [[nodiscard]] List listOf(std::string_view key, const tk::JsonNode &value, Decode &decode) const
    {
        if (!value.isList())
            fail(key, std::string("must be a list, got ") + jsonKindName(value));
        List items;
        items.reserve(value.size());
        std::size_t index = 0;
        try {
            for (const tk::JsonNode entry : value) {
                items.emplace_back(DecodedInPlace<Decode>{decode, entry});
                ++index;
            }
        } catch (const DecodeError &error) {
            throw error.within(entryPath(key, index));
        } catch (const WireProblem &problem) {
            fail(std::string(key) + "[" + std::to_string(index) + "]", problem.text);
        }
        return items;
    }

    [[nodiscard]] std::string entryPath(std::string_view key, std::size_t index) const;
    // The first look-up lays out the index, or walks a small object.
    [[nodiscard]] std::optional<tk::JsonNode> findBeforeIndex(std::string_view key) const;

    tk::JsonNode m_json;
    const JsonReader *m_parent = nullptr;
    std::string_view m_name;
    // Laid out on the first look-up: records ask for most of their keys. A small object is
    // walked instead.
    mutable std::optional<tk::JsonObjectIndex> m_index;
    mutable bool m_walked = false;
};

} // namespace oz
