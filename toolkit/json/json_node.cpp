/*
 * Answers each question about a JSON value by unpacking the parser's element from the node's
 * opaque bytes, reading it, and packing any place it leads to into a new node or iterator. Callers
 * test the kind first, then ask for the value, since the readers do not convert between kinds
 * except to double. Nodes that come from a look-up or an iterator carry no owner, so the document,
 * or a root node holding it, must outlive them. Going the other way, a Json tree becomes a node by
 * being written out and parsed again.
 */
#include "toolkit/json/json_node.h"

#include "toolkit/json/detail/simdjson_storage.h"
#include "toolkit/json/json_document.h"
#include "toolkit/json/text_words.h"

#include <cassert>

namespace tk {
namespace {

using Element = simdjson::dom::element;
using detail::NodeAccess;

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

// A list's and an object's iterators keep the parser's position in their opaque bytes.
template<class Iterator>
Iterator &stepped(Iterator &iterator)
{
    // The position is a copy made from the bytes, so the step is lost unless it is packed back.
    auto position = NodeAccess::position(iterator);
    ++position;
    NodeAccess::setPosition(iterator, position);
    return iterator;
}

template<class Iterator>
bool samePosition(const Iterator &a, const Iterator &b)
{
    // Two iterators still holding their zeroed default bytes compare equal, which ends a loop over
    // a non-list or non-object before its first step.
    return NodeAccess::position(a) == NodeAccess::position(b);
}

} // namespace

// The document made here has no holder but the root node, whose owner pointer is carried over by
// the assignment. A real that is NaN or infinite is written as null and so comes back as kind
// null; nesting beyond the parser's limit throws JsonParseError.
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

bool JsonNode::isInteger() const
{
    return m_kind == JsonKind::integer || m_kind == JsonKind::unsignedInteger;
}

bool JsonNode::isNumber() const
{
    return isInteger() || m_kind == JsonKind::real;
}

bool JsonNode::boolValue() const
{
    return NodeAccess::element(*this).get_bool().value_unsafe();
}

qint64 JsonNode::integerValue() const
{
    assert(kind() == JsonKind::integer);
    // The unsafe read skips the parser's error code, so the kind must be known to be integer
    // beforehand.
    return NodeAccess::element(*this).get_int64().value_unsafe();
}

quint64 JsonNode::unsignedValue() const
{
    assert(kind() == JsonKind::unsignedInteger);
    return NodeAccess::element(*this).get_uint64().value_unsafe();
}

double JsonNode::numberValue() const
{
    // The parser converts either integer kind to double here, so large ones may be rounded:
    // 9007199254740993 reads as 9007199254740992.
    return NodeAccess::element(*this).get_double().value_unsafe();
}

std::string_view JsonNode::textValue() const
{
    return NodeAccess::element(*this).get_string().value_unsafe();
}

std::optional<JsonNode> JsonNode::find(std::string_view key) const
{
    if (!isObject())
        return std::nullopt;
    // The last member of that key counts, so the walk goes to the end.
    simdjson::internal::tape_ref found;
    JsonKind foundKind = JsonKind::null;
    const simdjson::internal::tape_ref object = detail::tapeOf(NodeAccess::element(*this));
    // Each match overwrites the one before: for {"a":1,"a":2}, looking up "a" ends with the place
    // of 2.
    detail::forEachMember(object, [&](std::string_view name, const simdjson::internal::tape_ref &value, JsonKind kind) {
        if (sameText(name, key)) {
            found = value;
            foundKind = kind;
        }
    });
    // A default place has no document, and only a match sets one, so this tells a missing key from
    // a key whose value is null.
    if (!found.doc)
        return std::nullopt;
    return NodeAccess::nodeAt(found, foundKind);
}

std::size_t JsonNode::size() const
{
    // A text falls through to 0 as scalars do; its length comes from textValue().
    if (m_kind == JsonKind::list || m_kind == JsonKind::object)
        return detail::countOf(detail::tapeOf(NodeAccess::element(*this)));
    return 0;
}

JsonNode::ListIterator JsonNode::begin() const
{
    ListIterator iterator;
    if (isList()) // anything else has no entries: begin() == end()
        NodeAccess::setPosition(iterator, listOf(NodeAccess::element(*this)).begin());
    return iterator;
}

JsonNode::ListIterator JsonNode::end() const
{
    ListIterator iterator;
    if (isList())
        NodeAccess::setPosition(iterator, listOf(NodeAccess::element(*this)).end());
    return iterator;
}

JsonNode::Members JsonNode::members() const
{
    Members members;
    if (!isObject())
        return members;
    const simdjson::dom::object object = objectOf(NodeAccess::element(*this));
    NodeAccess::setPosition(members.m_begin, object.begin());
    NodeAccess::setPosition(members.m_end, object.end());
    members.m_size = object.size();
    return members;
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
        // For example, 5 arrives as kind integer but is stored unsigned, while -5 stays signed.
        return value >= 0 ? Json(quint64(value)) : Json(value);
    }
    case JsonKind::unsignedInteger: return unsignedValue();
    case JsonKind::real: return numberValue();
    case JsonKind::text: return std::string(textValue());
    case JsonKind::list: {
        Json list = Json::array();
        // Reserving needs the underlying array type, which Json exposes only by reference.
        list.get_ref<Json::array_t &>().reserve(size());
        for (const JsonNode entry : *this)
            list.push_back(entry.toJson());
        return list;
    }
    case JsonKind::object: {
        Json object = Json::object();
        const simdjson::dom::object members = objectOf(NodeAccess::element(*this));
        // The parser's count stops at 2^24 - 1, which is enough here: it only spares
        // reallocations, and the loop below still visits every member.
        object.get_ref<Json::object_t &>().reserve(members.size());
        for (const simdjson::dom::key_value_pair member : members) // a repeated key keeps its first place, last value
            object[std::string(member.key)] = NodeAccess::node(member.value).toJson();
        return object;
    }
    }
    // Each kind returns inside the switch; this gives the function a result on the path after it.
    return nullptr;
}

JsonNode JsonNode::ListIterator::operator*() const
{
    // Builds a new node at each call, reading its kind from the tape, so keep the result if it is
    // needed more than once.
    return NodeAccess::node(*NodeAccess::position(*this));
}

JsonNode::ListIterator &JsonNode::ListIterator::operator++()
{
    return stepped(*this);
}

bool JsonNode::ListIterator::operator==(const ListIterator &other) const
{
    return samePosition(*this, other);
}

std::pair<std::string_view, JsonNode> JsonNode::MemberIterator::operator*() const
{
    const simdjson::dom::object::iterator position = NodeAccess::position(*this);
    // The key is a view into the document's strings, not a copy, and lasts only as long as the
    // document.
    return {position.key(), NodeAccess::node(position.value())};
}

JsonNode::MemberIterator &JsonNode::MemberIterator::operator++()
{
    return stepped(*this);
}

bool JsonNode::MemberIterator::operator==(const MemberIterator &other) const
{
    return samePosition(*this, other);
}

} // namespace tk
