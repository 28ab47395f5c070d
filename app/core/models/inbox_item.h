#pragma once
// The inbox's list entry: one task activity and whether it has been seen.
#include "core/models/task_activity.h"
#include "enums/inbox_item_type.h"

namespace oz {

struct InboxItem final {
    [[nodiscard]] static InboxItem fromActivity(TaskActivity activity)
    {
        const bool seen = activity.isSeen;
        return {InboxItemType::activity, std::move(activity), seen};
    }

    [[nodiscard]] int id() const { return activity.id; }

    InboxItemType type = InboxItemType::activity;
    TaskActivity activity;
    bool isSeen = false;

    friend bool operator==(const InboxItem &, const InboxItem &) = default;
};

} // namespace oz
