#pragma once
// The members of one object laid out once for look-ups by key, for readers that ask an object
// for most of its keys: JsonNode::find walks the whole object each time (where a key repeats the
// last one counts, so a walk cannot stop at the first match). Answers as JsonNode::find does.
//
//   const tk::JsonObjectIndex index(task);
//   std::optional<tk::JsonNode> name = index.find("name");
#include <toolkit/json/json_node.h>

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
    // An open-addressing table of positions in m_members, a power of two at most half full.
    std::vector<std::uint32_t> m_slots;
    std::vector<std::pair<std::string_view, JsonNode>> m_members;
    std::size_t m_mask = 0;
};

} // namespace tk
