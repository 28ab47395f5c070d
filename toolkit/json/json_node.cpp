#include "toolkit/json/json_node.h"

#include "toolkit/json/detail/simdjson_storage.h"
#include "toolkit/json/json_document.h"

#include <cassert>

namespace tk {
namespace {

using Element = simdjson::dom::element;
using Position = simdjson::dom::array::iterator;

// The object or list the element is; callers check its kind first.
simdjson::dom::object objectOf(const Element &element)
{
    simdjson::dom::object object;
    if (element.get_object().get(object) != simdjson::SUCCESS)
        return {};
    return object;
}

simdjson::dom::array listOf(const Element &element)
{
    simdjson::dom::array list;
    if (element.get_array().get(list) != simdjson::SUCCESS)
        return {};
    return list;
}

} // namespace

JsonNode::JsonNode(const Json &json)
{
    std::string text;
    try {
        text = json.dump();
    } catch (const Json::type_error &) {
        throw JsonParseError("is not valid UTF-8"); // a text of invalid UTF-8 cannot be written out
    }
    *this = JsonDocument::parse(text)->root();
}

JsonKind JsonNode::kind() const
{
    switch (detail::unpack<Element>(m_element).type()) {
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

bool JsonNode::isInteger() const
{
    const JsonKind own = kind();
    return own == JsonKind::integer || own == JsonKind::unsignedInteger;
}

bool JsonNode::isNumber() const
{
    return isInteger() || kind() == JsonKind::real;
}

bool JsonNode::boolValue() const
{
    return detail::unpack<Element>(m_element).get_bool().value_unsafe();
}

qint64 JsonNode::integerValue() const
{
    assert(kind() == JsonKind::integer);
    return detail::unpack<Element>(m_element).get_int64().value_unsafe();
}

quint64 JsonNode::unsignedValue() const
{
    assert(kind() == JsonKind::unsignedInteger);
    return detail::unpack<Element>(m_element).get_uint64().value_unsafe();
}

double JsonNode::numberValue() const
{
    return detail::unpack<Element>(m_element).get_double().value_unsafe();
}

std::string_view JsonNode::textValue() const
{
    return detail::unpack<Element>(m_element).get_string().value_unsafe();
}

std::optional<JsonNode> JsonNode::find(std::string_view key) const
{
    std::optional<JsonNode> found;
    if (!isObject())
        return found;
    for (const simdjson::dom::key_value_pair member : objectOf(detail::unpack<Element>(m_element))) {
        if (member.key == key) {
            found.emplace(JsonNode());
            detail::pack(found->m_element, member.value);
        }
    }
    return found;
}

std::size_t JsonNode::size() const
{
    const Element element = detail::unpack<Element>(m_element);
    if (element.type() == simdjson::dom::element_type::ARRAY)
        return listOf(element).size();
    if (element.type() == simdjson::dom::element_type::OBJECT)
        return objectOf(element).size();
    return 0;
}

JsonNode::ListIterator JsonNode::begin() const
{
    ListIterator iterator;
    if (isList()) // anything else has no entries: begin() == end()
        detail::pack(iterator.m_position, listOf(detail::unpack<Element>(m_element)).begin());
    return iterator;
}

JsonNode::ListIterator JsonNode::end() const
{
    ListIterator iterator;
    if (isList())
        detail::pack(iterator.m_position, listOf(detail::unpack<Element>(m_element)).end());
    return iterator;
}

std::vector<std::pair<std::string_view, JsonNode>> JsonNode::members() const
{
    std::vector<std::pair<std::string_view, JsonNode>> result;
    if (!isObject())
        return result;
    for (const simdjson::dom::key_value_pair member : objectOf(detail::unpack<Element>(m_element))) {
        JsonNode value;
        detail::pack(value.m_element, member.value);
        result.emplace_back(member.key, value);
    }
    return result;
}

Json JsonNode::toJson() const
{
    // Recursion is bounded: documents are at most JsonDocument::kMaxDepth deep.
    switch (kind()) {
    case JsonKind::null: return nullptr;
    case JsonKind::boolean: return boolValue();
    case JsonKind::integer: {
        // Written as the tk::Json parser would: a number without a sign is unsigned.
        const qint64 value = integerValue();
        return value >= 0 ? Json(quint64(value)) : Json(value);
    }
    case JsonKind::unsignedInteger: return unsignedValue();
    case JsonKind::real: return numberValue();
    case JsonKind::text: return std::string(textValue());
    case JsonKind::list: {
        Json list = Json::array();
        for (const JsonNode entry : *this)
            list.push_back(entry.toJson());
        return list;
    }
    case JsonKind::object: {
        Json object = Json::object();
        for (const auto &[key, value] : members())
            object[std::string(key)] = value.toJson(); // a repeated key keeps its first place, last value
        return object;
    }
    }
    return nullptr;
}

JsonNode JsonNode::ListIterator::operator*() const
{
    JsonNode node;
    detail::pack(node.m_element, *detail::unpack<Position>(m_position));
    return node;
}

JsonNode::ListIterator &JsonNode::ListIterator::operator++()
{
    Position position = detail::unpack<Position>(m_position);
    ++position;
    detail::pack(m_position, position);
    return *this;
}

bool JsonNode::ListIterator::operator==(const ListIterator &other) const
{
    return detail::unpack<Position>(m_position) == detail::unpack<Position>(other.m_position);
}

} // namespace tk
