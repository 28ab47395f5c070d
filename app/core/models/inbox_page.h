#pragma once
// One page of the inbox as the server sends it: activities newest first, the newest and oldest
// inbox ids it knows, and, on the recent page, the unseen and total counts.
#include "core/models/inbox_item.h"

#include <toolkit/json/json_node.h>

#include <optional>
#include <vector>

namespace oz {

struct InboxPage final {
    // Throws DecodeError; "result" is required, the ids and counts may be missing or null.
    [[nodiscard]] static InboxPage fromJson(const tk::JsonNode &json);

    std::vector<InboxItem> items;
    std::optional<int> lastInboxId;
    std::optional<int> firstInboxId;
    std::optional<int> unseenCount;
    std::optional<int> totalCount;

    friend bool operator==(const InboxPage &, const InboxPage &) = default;
};

} // namespace oz
