/*
 * Derives each message state from the one before: copyWith, remove, update and withFocusTask copy
 * the whole value, change the copy and return it, so a state already handed out stays as it was.
 * The focused task that withFocusTask stores is read by copyWith when it makes room for arriving
 * messages. The lookups scan the window from the front, where the newest message stands.
 */
#include "states/message_state.h"

#include "states/window_trim.h"
#include "utils/merge_by_object_id.h"

#include <algorithm>
#include <stdexcept>

namespace oz {

MessageState MessageState::copyWith(MessageStateChange change) const
{
    // Checked before anything is copied. A missing list is reported as 0 found, a list of two as
    // 2.
    if (change.isSendMessage && (!change.newMessages || change.newMessages->size() != 1)) {
        const std::size_t count = change.newMessages ? change.newMessages->size() : 0;
        throw std::invalid_argument(kSendNeedsOneMessage + std::to_string(count));
    }
    MessageState next = *this;
    next.connectionStatus = change.connectionStatus.value_or(connectionStatus);
    next.isLoading = change.isLoading.value_or(isLoading);
    next.error = std::move(change.error);
    // Returning here leaves the window untrimmed, so a change of only a flag, the error or the
    // connection status drops no messages.
    if (!change.newMessages || change.newMessages->empty())
        return next;
    std::vector<Message> &incoming = *change.newMessages;
    const std::optional<int> focus = focusTaskId;
    // Room is made before the new messages go in, so this trim can only drop messages already
    // held.
    std::vector<Message> held = trimWindow<Message>(messages, incoming.size(), change.newMessageState,
                                                    [focus](const Message &message) { return message.taskId == focus; });
    if (change.isSendMessage)
        held.insert(held.begin(), std::move(incoming.front()));
    else
        held = mergeByObjectId(held, incoming);
    next.messages = std::move(held);
    return next;
}

MessageState MessageState::remove(int messageId) const
{
    MessageState next = *this;
    std::erase_if(next.messages, [messageId](const Message &message) { return message.id == messageId; });
    return next;
}

// A message whose id is not held is not added; the result then equals this state.
MessageState MessageState::update(const Message &message) const
{
    MessageState next = *this;
    for (Message &held : next.messages) {
        if (held.id == message.id)
            held = message;
    }
    return next;
}

MessageState MessageState::withFocusTask(std::optional<int> taskId) const
{
    MessageState next = *this;
    next.focusTaskId = taskId;
    return next;
}

std::optional<Message> MessageState::lastMessageForTask(int taskId) const
{
    // With the newest message in front, the first match is the task's latest.
    const auto found = std::find_if(messages.begin(), messages.end(),
                                    [taskId](const Message &message) { return message.taskId == taskId; });
    if (found == messages.end())
        return std::nullopt;
    return *found;
}

bool MessageState::holds(int messageId) const
{
    return std::any_of(messages.begin(), messages.end(), [messageId](const Message &message) { return message.id == messageId; });
}

std::vector<Message> MessageState::messagesOfTask(int taskId) const
{
    std::vector<Message> ofTask;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(ofTask),
                 [taskId](const Message &message) { return message.taskId == taskId; });
    return ofTask;
}

DiscussionLoads MessageState::discussionOf(int taskId) const
{
    const auto found = discussions.find(taskId);
    return found == discussions.end() ? DiscussionLoads{} : found->second;
}

} // namespace oz
