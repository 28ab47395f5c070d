#pragma once
// The message window of the session: every message the client holds, of any task, newest
// (highest id) first, at most 40 of them, with the holder's loading flag, last error, the
// realtime connection's status and where each task's discussion loads stand. An immutable value
// held by MessageNotifier.
#include "change_events/connection_status.h"
#include "core/models/message.h"
#include "states/load_phase.h"
#include "states/new_message_state.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace oz {

struct MessageStateChange {
    std::optional<ConnectionStatus> connectionStatus;
    std::optional<QString> error; // none clears the shown error
    std::optional<bool> isLoading;
    bool isSendMessage = false;   // the one new message goes to the front
    NewMessageState newMessageState = NewMessageState::messagesAfter;
    std::optional<std::vector<Message>> newMessages;
};

// One task's discussion loads: the recent messages it opens with, and the page beyond the newest
// (newer) and the oldest (older) message held, one at a time at each end.
struct DiscussionLoads {
    LoadPhase recent;
    LoadPhase newer;
    LoadPhase older;

    friend bool operator==(const DiscussionLoads &, const DiscussionLoads &) = default;
};

struct MessageState final {
    static inline const char *kSendNeedsOneMessage =
        "To send/create a message, the new messages parameter should hold exactly 1 new message object, found: ";

    // Makes room for newMessages at the far end for their direction, sparing the focused task's
    // messages, then merges them in by id. Throws std::invalid_argument when isSendMessage is set
    // with other than exactly one message.
    [[nodiscard]] MessageState copyWith(MessageStateChange change) const;
    [[nodiscard]] MessageState remove(int messageId) const;
    [[nodiscard]] MessageState update(const Message &message) const;
    [[nodiscard]] MessageState withFocusTask(std::optional<int> taskId) const;

    [[nodiscard]] std::optional<Message> lastMessageForTask(int taskId) const;
    [[nodiscard]] bool holds(int messageId) const;
    // The window's messages of one task, in window order.
    [[nodiscard]] std::vector<Message> messagesOfTask(int taskId) const;
    // All idle for a task whose discussion never loaded.
    [[nodiscard]] DiscussionLoads discussionOf(int taskId) const;

    std::vector<Message> messages;
    bool isLoading = false;
    std::optional<QString> error;
    ConnectionStatus connectionStatus = ConnectionStatus::disconnected;
    // The task whose discussion is on screen: its messages are the last to leave a full window.
    std::optional<int> focusTaskId;
    std::map<int, DiscussionLoads> discussions;

    friend bool operator==(const MessageState &, const MessageState &) = default;
};

} // namespace oz
