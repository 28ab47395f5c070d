#pragma once
// The inbox window: the organization's task activities, newest (highest id) first, at most 40
// held at a time, with the server's unseen and total counts and the newest and oldest inbox
// ids it reported, and the feed's paging. An immutable value held by InboxNotifier.
#include "core/models/inbox_item.h"
#include "states/inbox_paging.h"
#include "states/new_message_state.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz {

struct InboxStateChange {
    bool isLoading = false;
    std::optional<QString> error; // none clears the shown error
    std::optional<int> firstInboxMessageId;
    std::optional<bool> hasMore;
    std::optional<int> lastInboxMessageId;
    NewMessageState newItemState = NewMessageState::messagesAfter;
    std::optional<std::vector<InboxItem>> newItems;
    std::optional<int> totalCount;
    std::optional<int> unseenCount;
};

struct InboxState final {
    // Makes room for newItems at the far end for their direction, then merges them in by id;
    // a single page larger than the window stays whole. Older items dropped to make room set
    // hasMore, unless the change gives it.
    [[nodiscard]] InboxState copyWith(InboxStateChange change) const;
    // Every item of that activity is marked seen; the counts stay as the server last said.
    [[nodiscard]] InboxState markAsSeen(int activityId) const;

    [[nodiscard]] std::optional<int> newestHeldId() const;
    [[nodiscard]] std::optional<int> oldestHeldId() const;

    std::vector<InboxItem> newItems;
    bool isLoading = false;
    std::optional<QString> error;
    int unseenCount = 0;
    int totalCount = 0;
    bool hasMore = true;
    std::optional<int> lastInboxMessageId;
    std::optional<int> firstInboxMessageId;
    InboxPaging paging;

    friend bool operator==(const InboxState &, const InboxState &) = default;
};

} // namespace oz
