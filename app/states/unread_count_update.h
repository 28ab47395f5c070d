#pragma once
// What a live message means for its task's counters: the task holder sets the unread count to
// `unreadCount` when given (the signed-in user wrote it) or raises it by `incrementUnreadCount`,
// and counts one more message either way. Published by MessageNotifier.
#include <optional>

namespace oz {

struct UnreadCountUpdate final {
    int taskId = 0;
    int messageId = 0;
    std::optional<int> unreadCount;
    int incrementUnreadCount = 0;

    friend bool operator==(const UnreadCountUpdate &, const UnreadCountUpdate &) = default;
};

} // namespace oz
