#pragma once
// The members of one object laid out once for look-ups by key, for readers that ask an object
// for most of its keys: JsonNode::find walks the parser's tape each time, and cannot stop at the
// first match (where a key repeats, the last one counts). Answers as JsonNode::find does. A
// record's members are kept in place, without an allocation; a larger object's go to the heap.
//
//   const tk::JsonObjectIndex index(task);
//   std::optional<tk::JsonNode> name = index.find("name");
#include <toolkit/json/json_node.h>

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
    explicit JsonObjectIndex(const JsonNode &object);

    [[nodiscard]] std::optional<JsonNode> find(std::string_view key) const;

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

    [[nodiscard]] const Member *members() const { return m_heapMembers.empty() ? m_inline.data() : m_heapMembers.data(); }
    [[nodiscard]] Member *members() { return m_heapMembers.empty() ? m_inline.data() : m_heapMembers.data(); }
    [[nodiscard]] const std::uint32_t *slotTable() const { return m_heapSlots.empty() ? m_inlineSlots.data() : m_heapSlots.data(); }

    std::size_t m_count = 0;
    std::array<Member, kInlineMembers> m_inline;
    std::vector<Member> m_heapMembers;
    // Open addressing over positions + 1 in members(), a power of two at most half full; unused
    // for an object of kScannedMembers or fewer.
    std::array<std::uint32_t, kInlineSlots> m_inlineSlots;
    std::vector<std::uint32_t> m_heapSlots;
    std::size_t m_mask = 0;
};

} // namespace tk
