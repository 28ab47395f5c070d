#include "toolkit/json/json_object_index.h"

#include "toolkit/json/detail/simdjson_storage.h"

#include <algorithm>
#include <bit>

namespace tk {
namespace {

constexpr std::uint32_t kEmpty = 0;

// Keys are short names: their length and their first and last bytes tell them apart well
// enough, and a collision only costs one comparison more.
std::size_t hashOf(const char *key, std::size_t length)
{
    const std::uint64_t head = wordAt(key, std::min<std::size_t>(length, 8));
    const std::uint64_t tail = length > 8 ? wordAt(key + length - 8, 8) : 0;
    std::uint64_t hash = (head ^ std::rotl(tail, 29) ^ length) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 31;
    return std::size_t(hash);
}

// A template over the private member type rather than a member, so that it inlines into the look-ups.
template<class Member>
bool matches(const Member &member, std::string_view key)
{
    return sameText({member.key, member.length}, key);
}

} // namespace

JsonObjectIndex::JsonObjectIndex(const JsonNode &object, JsonKeyOrder *order)
{
    if (!object.isObject())
        return;
    const simdjson::internal::tape_ref start = detail::tapeOf(detail::NodeAccess::element(object));
    if (const std::size_t count = detail::countOf(start); count > kInlineMembers)
        m_heapMembers.resize(count);
    Member *const laid = members();
    detail::forEachMember(start, [&](std::string_view key, const simdjson::internal::tape_ref &value, JsonKind kind) {
        Member &member = laid[m_count++];
        member.key = key.data();
        member.length = std::uint32_t(key.size());
        member.kind = kind;
        detail::pack(member.element, value);
    });
    if (order && m_count <= kInlineMembers)
        m_distinct = followsOrder(*order);
    else if (m_count > kScannedMembers)
        (void)laySlots();
}

bool JsonObjectIndex::followsOrder(JsonKeyOrder &order)
{
    const Member *const laid = members();
    bool same = order.m_lengths.size() == m_count;
    for (std::size_t position = 0, offset = 0; same && position < m_count; ++position) {
        const Member &member = laid[position];
        same = order.m_lengths[position] == member.length && sameBytes(member.key, order.m_bytes.data() + offset, member.length);
        offset += member.length;
    }
    if (same) {
        // The same keys in the same places hash to the same slots.
        std::copy(order.m_slots.begin(), order.m_slots.end(), m_inlineSlots.begin());
        m_mask = order.m_slots.empty() ? 0 : order.m_slots.size() - 1;
        return !order.m_repeats;
    }
    order.m_bytes.clear();
    order.m_lengths.clear();
    for (std::size_t position = 0; position < m_count; ++position) {
        order.m_bytes.append(laid[position].key, laid[position].length);
        order.m_lengths.push_back(laid[position].length);
    }
    if (m_count > kScannedMembers) {
        order.m_repeats = laySlots();
        order.m_slots.assign(m_inlineSlots.begin(), m_inlineSlots.begin() + std::ptrdiff_t(m_mask + 1));
    } else {
        order.m_repeats = hasRepeatedKey();
        order.m_slots.clear();
    }
    return !order.m_repeats;
}

bool JsonObjectIndex::hasRepeatedKey() const
{
    // Quadratic, but only for the few members of an object that is scanned rather than hashed.
    const Member *const laid = members();
    for (std::size_t later = 1; later < m_count; ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (matches(laid[earlier], {laid[later].key, laid[later].length}))
                return true;
        }
    }
    return false;
}

bool JsonObjectIndex::laySlots()
{
    const Member *const laid = members();
    const std::size_t slotCount = std::bit_ceil(2 * m_count + 1);
    std::uint32_t *table = m_inlineSlots.data();
    if (slotCount > kInlineSlots) {
        m_heapSlots.assign(slotCount, kEmpty);
        table = m_heapSlots.data();
    } else {
        std::fill_n(table, slotCount, kEmpty);
    }
    m_mask = slotCount - 1;
    bool repeats = false;
    for (std::size_t position = 0; position < m_count; ++position) {
        const Member &member = laid[position];
        std::size_t slot = hashOf(member.key, member.length) & m_mask;
        for (; table[slot] != kEmpty; slot = (slot + 1) & m_mask) {
            // A repeated key takes the slot of the earlier one: the last value counts.
            if (matches(laid[table[slot] - 1], {member.key, member.length})) {
                repeats = true;
                break;
            }
        }
        table[slot] = std::uint32_t(position + 1);
    }
    return repeats;
}

std::size_t JsonObjectIndex::positionOf(std::string_view key) const
{
    const Member *const laid = members();
    if (m_count <= kScannedMembers) {
        for (std::size_t position = m_count; position-- > 0;) { // from the end: the last of a repeated key counts
            if (matches(laid[position], key))
                return position;
        }
        return m_count;
    }
    const std::uint32_t *const table = slotTable();
    for (std::size_t slot = hashOf(key.data(), key.size()) & m_mask; table[slot] != kEmpty; slot = (slot + 1) & m_mask) {
        if (matches(laid[table[slot] - 1], key))
            return table[slot] - 1;
    }
    return m_count;
}

std::optional<JsonNode> JsonObjectIndex::findByKey(std::string_view key) const
{
    const std::size_t position = positionOf(key);
    if (position == m_count)
        return std::nullopt;
    m_next = position + 1;
    return nodeOf(members()[position]);
}

} // namespace tk
