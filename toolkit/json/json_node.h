#pragma once
// A read-only view of one value in a parsed JSON text (a tk::JsonDocument). Views are cheap to
// copy and stay valid while their document lives; a node made from a tk::Json owns a document of
// its own, so decoders take JsonNode and still accept a tk::Json built in code.
//
//   const auto document = tk::JsonDocument::parse(reply.body);   // throws tk::JsonParseError
//   for (tk::JsonNode entry : document->root()) ...
#include <toolkit/json/json.h>

#include <QtCore/QtGlobal>

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace tk {

class JsonDocument;
class JsonObjectIndex;
namespace detail {
struct NodeAccess;
}

enum class JsonKind { null, boolean, integer, unsignedInteger, real, text, list, object };

class JsonNode final
{
public:
    class ListIterator;
    class MemberIterator;
    class Members;

    // Implicit on purpose: a decoder taking JsonNode accepts a value built in code or handed
    // over by a channel. The value is written out and read again, so it follows the same rules.
    JsonNode(const Json &json); // NOLINT(google-explicit-constructor)

    [[nodiscard]] JsonKind kind() const { return m_kind; }
    [[nodiscard]] bool isNull() const { return kind() == JsonKind::null; }
    [[nodiscard]] bool isBool() const { return kind() == JsonKind::boolean; }
    [[nodiscard]] bool isText() const { return kind() == JsonKind::text; }
    [[nodiscard]] bool isList() const { return kind() == JsonKind::list; }
    [[nodiscard]] bool isObject() const { return kind() == JsonKind::object; }
    // An integer of either sign; 3.0 is a real.
    [[nodiscard]] bool isInteger() const;
    [[nodiscard]] bool isNumber() const;

    // The value of a node of that kind; anything else is a programming error (checked).
    [[nodiscard]] bool boolValue() const;
    [[nodiscard]] qint64 integerValue() const;          // kind integer
    [[nodiscard]] quint64 unsignedValue() const;        // kind unsignedInteger (above INT64_MAX)
    [[nodiscard]] double numberValue() const;           // any number
    [[nodiscard]] std::string_view textValue() const;   // UTF-8, valid while the document lives

    // The value under `key` of an object, or none. Where a key repeats, the last one counts.
    [[nodiscard]] std::optional<JsonNode> find(std::string_view key) const;
    // Entries of a list or members of an object.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] ListIterator begin() const;
    [[nodiscard]] ListIterator end() const;
    // The members of an object in their order, a repeated key each time it comes; none for
    // anything else. Read in place, valid while the document lives.
    [[nodiscard]] Members members() const;

    // A copy of the value as a tk::Json tree, keys in their order.
    [[nodiscard]] Json toJson() const;

private:
    friend struct detail::NodeAccess;
    friend class JsonObjectIndex; // makes the nodes it finds in its header, without the parser's
    JsonNode() = default;
    JsonNode(const std::byte (&element)[2 * sizeof(void *)], JsonKind kind) : m_kind(kind)
    {
        std::memcpy(m_element, element, sizeof m_element);
    }

    // The parser's own view of the value, kept opaque so that its large header stays in
    // toolkit/json's .cpp files. The kind is read once, when the node is made: decoders ask it of
    // nearly every value, some more than once.
    alignas(void *) std::byte m_element[2 * sizeof(void *)] = {};
    JsonKind m_kind = JsonKind::null;
    std::shared_ptr<const JsonDocument> m_owner; // set only on a node that owns its document
};

class JsonNode::ListIterator final
{
public:
    using value_type = JsonNode;
    using difference_type = std::ptrdiff_t;

    [[nodiscard]] JsonNode operator*() const;
    ListIterator &operator++();
    [[nodiscard]] bool operator==(const ListIterator &other) const;

private:
    friend struct detail::NodeAccess;
    alignas(void *) std::byte m_position[2 * sizeof(void *)] = {};
};

class JsonNode::MemberIterator final
{
public:
    using value_type = std::pair<std::string_view, JsonNode>;
    using difference_type = std::ptrdiff_t;

    [[nodiscard]] value_type operator*() const;
    MemberIterator &operator++();
    [[nodiscard]] bool operator==(const MemberIterator &other) const;

private:
    friend struct detail::NodeAccess;
    alignas(void *) std::byte m_position[2 * sizeof(void *)] = {};
};

class JsonNode::Members final
{
public:
    [[nodiscard]] MemberIterator begin() const { return m_begin; }
    [[nodiscard]] MemberIterator end() const { return m_end; }
    [[nodiscard]] std::size_t size() const { return m_size; }
    [[nodiscard]] bool empty() const { return m_size == 0; }

private:
    friend class JsonNode;
    MemberIterator m_begin;
    MemberIterator m_end;
    std::size_t m_size = 0;
};

} // namespace tk
