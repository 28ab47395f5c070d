#include "toolkit/json/json_object_index.h"

#include "toolkit/json/detail/simdjson_storage.h"

#include <bit>
#include <cstring>

namespace tk {
namespace {

constexpr std::uint32_t kEmpty = 0;

std::uint64_t load(const char *bytes, std::size_t count)
{
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, count);
    return value;
}

// Keys are short names; their length and their first and last eight bytes tell them apart well
// enough, and a collision only costs a comparison more.
std::size_t hashOf(std::string_view key)
{
    const std::size_t length = key.size();
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (length >= 8) {
        head = load(key.data(), 8);
        tail = load(key.data() + length - 8, 8);
    } else {
        head = load(key.data(), length);
    }
    std::uint64_t hash = (head ^ std::rotl(tail, 29) ^ length) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 31;
    return std::size_t(hash);
}

} // namespace

JsonObjectIndex::JsonObjectIndex(const JsonNode &object)
{
    if (!object.isObject())
        return;
    simdjson::dom::object members;
    if (detail::NodeAccess::element(object).get_object().get(members) != simdjson::SUCCESS)
        return;
    const std::size_t count = members.size();
    m_members.reserve(count);
    m_slots.assign(std::bit_ceil(2 * count + 1), kEmpty);
    m_mask = m_slots.size() - 1;
    for (const simdjson::dom::key_value_pair member : members) {
        std::size_t slot = hashOf(member.key) & m_mask;
        while (m_slots[slot] != kEmpty && m_members[m_slots[slot] - 1].first != member.key)
            slot = (slot + 1) & m_mask;
        if (m_slots[slot] != kEmpty) { // a repeated key: its last value counts
            m_members[m_slots[slot] - 1].second = detail::NodeAccess::node(member.value);
            continue;
        }
        m_members.emplace_back(member.key, detail::NodeAccess::node(member.value));
        m_slots[slot] = std::uint32_t(m_members.size());
    }
}

std::optional<JsonNode> JsonObjectIndex::find(std::string_view key) const
{
    if (m_slots.empty())
        return std::nullopt;
    for (std::size_t slot = hashOf(key) & m_mask; m_slots[slot] != kEmpty; slot = (slot + 1) & m_mask) {
        const auto &[name, value] = m_members[m_slots[slot] - 1];
        if (name == key)
            return value;
    }
    return std::nullopt;
}

} // namespace tk
