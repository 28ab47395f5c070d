/*
 * Derives new inbox windows from the held one: copyWith folds an answer in, markAsSeen rewrites
 * matching items. The two id lookups read the ends of newItems, so they hold only while the list
 * stays sorted with the highest id first.
 */
#include "states/inbox_state.h"

#include "states/window_trim.h"
#include "utils/merge_by_object_id.h"

namespace oz {

InboxState InboxState::copyWith(InboxStateChange change) const
{
    // Copying the whole state carries paging over, which a change has no field for.
    InboxState next = *this;
    // Loading and error are taken as given, so a change naming neither ends the loading and clears
    // the error.
    next.isLoading = change.isLoading;
    next.error = std::move(change.error);
    next.unseenCount = change.unseenCount.value_or(unseenCount);
    next.totalCount = change.totalCount.value_or(totalCount);
    next.hasMore = change.hasMore.value_or(hasMore);
    next.lastInboxMessageId = change.lastInboxMessageId ? change.lastInboxMessageId : lastInboxMessageId;
    next.firstInboxMessageId = change.firstInboxMessageId ? change.firstInboxMessageId : firstInboxMessageId;
    if (change.newItems && !change.newItems->empty()) {
        // Trimming precedes the merge, so room is made by dropping held items, not the arriving
        // ones.
        const std::vector<InboxItem> trimmed = trimWindow(newItems, change.newItems->size(), change.newItemState);
        // Older items dropped from the window are still on the server: that end pages again.
        if (change.newItemState == NewMessageState::messagesAfter && trimmed.size() < newItems.size() && !change.hasMore)
            next.hasMore = true;
        next.newItems = mergeByObjectId(trimmed, *change.newItems);
    }
    return next;
}

InboxState InboxState::markAsSeen(int activityId) const
{
    InboxState next = *this;
    for (InboxItem &item : next.newItems) {
        if (item.id() != activityId)
            continue;
        TaskActivity seen = item.activity;
        seen.isSeen = true;
        item = InboxItem::fromActivity(std::move(seen));
    }
    return next;
}

std::optional<int> InboxState::newestHeldId() const
{
    if (newItems.empty())
        return std::nullopt;
    return newItems.front().id();
}

std::optional<int> InboxState::oldestHeldId() const
{
    if (newItems.empty())
        return std::nullopt;
    return newItems.back().id();
}

} // namespace oz
