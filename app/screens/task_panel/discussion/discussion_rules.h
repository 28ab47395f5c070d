#pragma once
// The rules of what a task's discussion shows, as pure functions of its messages and the time:
// a message's age on the preview strip, its clock time in the list, who it reads as written
// by, which rows join the group above them, whether more messages lie beyond an end of what is
// held, and which messages arrived with a new list.
#include "core/models/message.h"
#include "core/wire/date_time.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace oz {

// "just now" under a minute (and for a time still ahead), then "5m ago", "3h ago", "2d ago".
[[nodiscard]] QString discussionAge(const DateTime &time, const DateTime &now);
// The hour and minute as the server wrote them ("09:05"), in its own zone: no local time.
[[nodiscard]] QString messageClock(const DateTime &time);
// "You" for the signed-in user's own message, else the author's name.
[[nodiscard]] QString messageAuthorLabel(const Message &message, const std::optional<QString> &signedInUserId);
// Newest first: the row at `index` continues the group of the message above it (the next
// older one) when both have the same author name; the oldest row starts a group.
[[nodiscard]] bool isSameAuthorAsPrevious(const std::vector<Message> &newestFirst, std::size_t index);

// The ids of the oldest and newest message the server holds for a task.
struct DiscussionBounds {
    std::optional<int> firstMessageId;
    std::optional<int> lastMessageId;
};

[[nodiscard]] bool hasNewerThan(const DiscussionBounds &bounds, int messageId);
[[nodiscard]] bool hasOlderThan(const DiscussionBounds &bounds, int messageId);

// The messages of `next` that `previous` lacks, only when the list grew: a list that kept its
// length animates nothing, even when some of its messages are new.
[[nodiscard]] std::set<int> arrivedMessages(const std::vector<Message> &previous, const std::vector<Message> &next);

} // namespace oz
