#pragma once
// Packs the parser's element and list position into the opaque bytes of JsonNode, so that only
// toolkit/json's .cpp files, which include this one, see the parser's header.
#include "toolkit/json/json_node.h"

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace tk::detail {

template<class Value, std::size_t Size>
[[nodiscard]] Value unpack(const std::byte (&bytes)[Size])
{
    static_assert(std::is_trivially_copyable_v<Value> && sizeof(Value) == Size);
    Value value;
    std::memcpy(static_cast<void *>(&value), bytes, Size);
    return value;
}

template<class Value, std::size_t Size>
void pack(std::byte (&bytes)[Size], const Value &value)
{
    static_assert(std::is_trivially_copyable_v<Value> && sizeof(Value) == Size);
    std::memcpy(bytes, static_cast<const void *>(&value), Size);
}

// The parser's place of an element, its document and its position on the tape, for the walks
// that read the tape directly: an element is that place and nothing else.
[[nodiscard]] inline simdjson::internal::tape_ref tapeOf(const simdjson::dom::element &element)
{
    static_assert(sizeof(simdjson::dom::element) == sizeof(simdjson::internal::tape_ref)
                  && std::is_trivially_copyable_v<simdjson::dom::element>);
    simdjson::internal::tape_ref tape;
    std::memcpy(static_cast<void *>(&tape), &element, sizeof tape);
    return tape;
}

// The kind of the value whose tape word has each type, as kindOf gives it for its element: a
// table, read for every member laid out, where a switch is a chain of comparisons.
inline constexpr std::array<JsonKind, 256> kKindOfTapeType = [] {
    using simdjson::internal::tape_type;
    std::array<JsonKind, 256> kinds{}; // anything else: null
    kinds[std::uint8_t(tape_type::START_ARRAY)] = JsonKind::list;
    kinds[std::uint8_t(tape_type::START_OBJECT)] = JsonKind::object;
    kinds[std::uint8_t(tape_type::INT64)] = JsonKind::integer;
    kinds[std::uint8_t(tape_type::UINT64)] = JsonKind::unsignedInteger;
    kinds[std::uint8_t(tape_type::DOUBLE)] = JsonKind::real;
    kinds[std::uint8_t(tape_type::STRING)] = JsonKind::text;
    kinds[std::uint8_t(tape_type::TRUE_VALUE)] = JsonKind::boolean;
    kinds[std::uint8_t(tape_type::FALSE_VALUE)] = JsonKind::boolean;
    return kinds;
}();

[[nodiscard]] constexpr JsonKind kindOfTapeType(std::uint8_t type)
{
    return kKindOfTapeType[type];
}

[[nodiscard]] inline JsonKind kindOf(const simdjson::dom::element &element)
{
    return kindOfTapeType(std::uint8_t(tapeOf(element).tape_ref_type()));
}

// The tape position past the value whose word, of that kind, is at `at`: a list or an object
// ends where its start names, a number takes two words, anything else one.
[[nodiscard]] inline std::size_t pastValue(std::size_t at, std::uint64_t word, JsonKind kind)
{
    switch (kind) {
    case JsonKind::list:
    case JsonKind::object: return std::uint32_t(word);
    case JsonKind::integer:
    case JsonKind::unsignedInteger:
    case JsonKind::real: return at + 2;
    default: return at + 1;
    }
}

// Calls `visit(key, value, kind)` for each member of the object at `object`, in order, with the
// key's text and the value's place on the tape. Read off the tape in one loop, its arrays at
// hand, where the parser's iterator fetches them again through the document for each key, value
// and step. An object's tape: its start, whose word holds the member count and the position past
// its end; then each key (an offset into the strings, where the length comes first) and its
// value, two words for a number, and for a list or an object up to the position its start names.
template<class Visit>
void forEachMember(const simdjson::internal::tape_ref &object, Visit &&visit)
{
    const std::uint64_t *const tape = object.doc->tape.get();
    const std::uint8_t *const strings = object.doc->string_buf.get();
    const std::size_t end = object.matching_brace_index() - 1;
    for (std::size_t at = object.json_index + 1; at < end;) {
        const std::uint8_t *const key = strings + (tape[at] & simdjson::internal::JSON_VALUE_MASK);
        std::uint32_t length;
        std::memcpy(&length, key, sizeof length);
        const std::uint64_t word = tape[at + 1];
        const JsonKind kind = kindOfTapeType(std::uint8_t(word >> 56));
        visit(std::string_view(reinterpret_cast<const char *>(key + sizeof length), length),
              simdjson::internal::tape_ref(object.doc, at + 1), kind);
        at = pastValue(at + 1, word, kind);
    }
}

// How many entries the list, or members the object, at `start` holds. The parser keeps the
// count in the start's word but stops counting at 2^24 - 1, so a larger one is counted here:
// whatever sizes storage by it must not come up short.
[[nodiscard]] inline std::size_t countOf(const simdjson::internal::tape_ref &start)
{
    if (const std::uint32_t kept = start.scope_count(); kept < simdjson::internal::JSON_COUNT_MASK)
        return kept;
    const std::uint64_t *const tape = start.doc->tape.get();
    const bool members = start.tape_ref_type() == simdjson::internal::tape_type::START_OBJECT;
    const std::size_t end = start.matching_brace_index() - 1;
    std::size_t count = 0;
    for (std::size_t at = start.json_index + 1; at < end; ++count) {
        if (members)
            ++at; // past the key
        const std::uint64_t word = tape[at];
        at = pastValue(at, word, kindOfTapeType(std::uint8_t(word >> 56)));
    }
    return count;
}

// The one way in and out of a node's opaque bytes for the toolkit's JSON files.
struct NodeAccess {
    [[nodiscard]] static JsonNode node(const simdjson::dom::element &element,
                                       std::shared_ptr<const JsonDocument> owner = nullptr)
    {
        return node(element, kindOf(element), std::move(owner));
    }
    [[nodiscard]] static JsonNode node(const simdjson::dom::element &element, JsonKind kind,
                                       std::shared_ptr<const JsonDocument> owner = nullptr)
    {
        JsonNode made;
        pack(made.m_element, element);
        made.m_kind = kind;
        made.m_owner = std::move(owner);
        return made;
    }
    // The value at that place on the tape, of that kind (forEachMember's).
    [[nodiscard]] static JsonNode nodeAt(const simdjson::internal::tape_ref &place, JsonKind kind)
    {
        JsonNode made;
        pack(made.m_element, place);
        made.m_kind = kind;
        return made;
    }
    [[nodiscard]] static simdjson::dom::element element(const JsonNode &node)
    {
        return unpack<simdjson::dom::element>(node.m_element);
    }
    static void setPosition(JsonNode::ListIterator &iterator, const simdjson::dom::array::iterator &position)
    {
        pack(iterator.m_position, position);
    }
    [[nodiscard]] static simdjson::dom::array::iterator position(const JsonNode::ListIterator &iterator)
    {
        return unpack<simdjson::dom::array::iterator>(iterator.m_position);
    }
    static void setPosition(JsonNode::MemberIterator &iterator, const simdjson::dom::object::iterator &position)
    {
        pack(iterator.m_position, position);
    }
    [[nodiscard]] static simdjson::dom::object::iterator position(const JsonNode::MemberIterator &iterator)
    {
        return unpack<simdjson::dom::object::iterator>(iterator.m_position);
    }
};

} // namespace tk::detail
