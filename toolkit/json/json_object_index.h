#pragma once
// The members of one object laid out once for look-ups by key, for readers that ask an object
// for most of its keys: JsonNode::find walks the parser's tape each time, and cannot stop at the
// first match (where a key repeats, the last one counts). Answers as JsonNode::find does. A
// record's members are kept in place, without an allocation; a larger object's go to the heap.
// Given the key order of the previous object of its kind, an object with the same keys skips the
// hashing (see JsonKeyOrder).
//
//   const tk::JsonObjectIndex index(task);
//   std::optional<tk::JsonNode> name = index.find("name");
#include <toolkit/json/json_key_order.h>
#include <toolkit/json/json_node.h>
#include <toolkit/json/text_words.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tk {

class JsonObjectIndex final
{
public:
    // Anything but an object has no members: every look-up finds nothing.
    // With `order`, the object is checked against it, and where they differ the object's keys
    // become the new guess.
    explicit JsonObjectIndex(const JsonNode &object, JsonKeyOrder *order = nullptr);

    [[nodiscard]] std::optional<JsonNode> find(std::string_view key) const
    {
        // With distinct keys the member after the last one found is the only one it can be. Inline:
        // it answers nearly every look-up of a record read in its keys' order, and such an
        // object's members are kept in place.
        if (m_distinct && m_next < m_count) {
            const Member &member = m_inline[m_next];
            if (sameText({member.key, member.length}, key)) {
                ++m_next;
                return nodeOf(member);
            }
        }
        return findByKey(key);
    }

private:
    // Left uninitialised until laid: an index is made for every record read.
    struct Member {
        const char *key;
        std::uint32_t length;
        JsonKind kind;
        alignas(void *) std::byte element[2 * sizeof(void *)];
    };
    // Members up to this many, and their slots, are kept in place; a record rarely has more.
    static constexpr std::size_t kInlineMembers = 40;
    static constexpr std::size_t kInlineSlots = 128; // a power of two above 2 * kInlineMembers
    // Up to this many members a scan of the lengths is quicker than hashing the key.
    static constexpr std::size_t kScannedMembers = 8;

    [[nodiscard]] static JsonNode nodeOf(const Member &member) { return JsonNode(member.element, member.kind); }
    [[nodiscard]] const Member *members() const { return m_heapMembers.empty() ? m_inline.data() : m_heapMembers.data(); }
    [[nodiscard]] Member *members() { return m_heapMembers.empty() ? m_inline.data() : m_heapMembers.data(); }
    [[nodiscard]] const std::uint32_t *slotTable() const { return m_heapSlots.empty() ? m_inlineSlots.data() : m_heapSlots.data(); }
    // Compares the members with `order` and, where they differ, makes them the guess; true when
    // the members are known to have no repeated key.
    [[nodiscard]] bool followsOrder(JsonKeyOrder &order);
    [[nodiscard]] bool hasRepeatedKey() const;
    // True when a key repeats.
    bool laySlots();
    // Where the last member of that key lies; m_count when there is none.
    [[nodiscard]] std::size_t positionOf(std::string_view key) const;
    [[nodiscard]] std::optional<JsonNode> findByKey(std::string_view key) const;

    std::size_t m_count = 0;
    std::array<Member, kInlineMembers> m_inline;
    std::vector<Member> m_heapMembers;
    // Open addressing over positions + 1 in members(), a power of two at most half full; unused
    // for an object of kScannedMembers or fewer.
    std::array<std::uint32_t, kInlineSlots> m_inlineSlots;
    std::vector<std::uint32_t> m_heapSlots;
    std::size_t m_mask = 0;
    // Keys known to be distinct: a look-up first tries the member after the previous match, as
    // records are read mostly in the order their keys came, and takes it if its key matches.
    bool m_distinct = false;
    mutable std::size_t m_next = 0;
};

} // namespace tk
