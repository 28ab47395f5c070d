#include "toolkit/json/json_object_index.h"

#include "toolkit/json/detail/simdjson_storage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tk {
namespace {

constexpr std::uint32_t kEmpty = 0;

template<class Word>
std::uint64_t load(const char *bytes)
{
    Word value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Keys are short names: their length and their first and last bytes tell them apart well
// enough, and a collision only costs one comparison more.
std::size_t hashOf(const char *key, std::size_t length)
{
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (length >= 8) {
        head = load<std::uint64_t>(key);
        tail = load<std::uint64_t>(key + length - 8);
    } else if (length >= 4) {
        head = load<std::uint32_t>(key);
        tail = load<std::uint32_t>(key + length - 4);
    } else if (length > 0) {
        head = std::uint64_t(std::uint8_t(key[0])) << 16 | std::uint64_t(std::uint8_t(key[length / 2])) << 8
               | std::uint8_t(key[length - 1]);
    }
    std::uint64_t hash = (head ^ std::rotl(tail, 29) ^ length) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 31;
    return std::size_t(hash);
}

// Keys are short: comparing them in place is quicker than a call to memcmp.
bool sameKey(const char *a, const char *b, std::size_t length)
{
    for (; length >= 8; a += 8, b += 8, length -= 8) {
        if (load<std::uint64_t>(a) != load<std::uint64_t>(b))
            return false;
    }
    for (; length > 0; ++a, ++b, --length) {
        if (*a != *b)
            return false;
    }
    return true;
}

// Templates over the private member type rather than members, so that they inline into find.
template<class Member>
bool matches(const Member &member, std::string_view key)
{
    return member.length == key.size() && sameKey(member.key, key.data(), key.size());
}

template<class Member>
JsonNode nodeOf(const Member &member)
{
    return detail::NodeAccess::node(detail::unpack<simdjson::dom::element>(member.element), member.kind);
}

} // namespace

JsonObjectIndex::JsonObjectIndex(const JsonNode &object)
{
    simdjson::dom::object entries;
    if (!object.isObject() || detail::NodeAccess::element(object).get_object().get(entries) != simdjson::SUCCESS)
        return;
    const std::size_t count = entries.size();
    if (count > kInlineMembers)
        m_heapMembers.resize(count);
    Member *const laid = members();
    for (auto position = entries.begin(); position != entries.end(); ++position) {
        Member &member = laid[m_count++];
        member.key = position.key_c_str();
        member.length = position.key_length();
        const simdjson::dom::element value = position.value();
        member.kind = detail::kindOf(value);
        detail::pack(member.element, value);
    }
    if (m_count <= kScannedMembers)
        return;
    const std::size_t slotCount = std::bit_ceil(2 * m_count + 1);
    std::uint32_t *table = m_inlineSlots.data();
    if (slotCount > kInlineSlots) {
        m_heapSlots.assign(slotCount, kEmpty);
        table = m_heapSlots.data();
    } else {
        std::fill_n(table, slotCount, kEmpty);
    }
    m_mask = slotCount - 1;
    for (std::size_t position = 0; position < m_count; ++position) {
        const Member &member = laid[position];
        std::size_t slot = hashOf(member.key, member.length) & m_mask;
        // A repeated key takes the slot of the earlier one: the last value counts.
        while (table[slot] != kEmpty && !matches(laid[table[slot] - 1], {member.key, member.length}))
            slot = (slot + 1) & m_mask;
        table[slot] = std::uint32_t(position + 1);
    }
}

std::optional<JsonNode> JsonObjectIndex::find(std::string_view key) const
{
    const Member *const laid = members();
    if (m_count <= kScannedMembers) {
        for (std::size_t position = m_count; position-- > 0;) { // from the end: the last of a repeated key counts
            if (matches(laid[position], key))
                return nodeOf(laid[position]);
        }
        return std::nullopt;
    }
    const std::uint32_t *const table = slotTable();
    for (std::size_t slot = hashOf(key.data(), key.size()) & m_mask; table[slot] != kEmpty; slot = (slot + 1) & m_mask) {
        const Member &member = laid[table[slot] - 1];
        if (matches(member, key))
            return nodeOf(member);
    }
    return std::nullopt;
}

} // namespace tk
