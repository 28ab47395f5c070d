#pragma once
// Packs the parser's element and list position into the opaque bytes of JsonNode, so that only
// toolkit/json's .cpp files, which include this one, see the parser's header.
#include "toolkit/json/json_node.h"

#include <simdjson.h>

#include <cstring>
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

[[nodiscard]] inline JsonKind kindOf(const simdjson::dom::element &element)
{
    switch (element.type()) {
    case simdjson::dom::element_type::ARRAY: return JsonKind::list;
    case simdjson::dom::element_type::OBJECT: return JsonKind::object;
    case simdjson::dom::element_type::INT64: return JsonKind::integer;
    case simdjson::dom::element_type::UINT64: return JsonKind::unsignedInteger;
    case simdjson::dom::element_type::DOUBLE: return JsonKind::real;
    case simdjson::dom::element_type::STRING: return JsonKind::text;
    case simdjson::dom::element_type::BOOL: return JsonKind::boolean;
    case simdjson::dom::element_type::NULL_VALUE: return JsonKind::null;
    }
    return JsonKind::null;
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
