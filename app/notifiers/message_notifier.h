#pragma once
// Holds the session's message window: loads a task's discussion newest first, pages in newer
// and older messages, posts new ones and applies the live events of the message socket. A live
// message also tells the task holder, through unreadCountChanges(), how its counters move.
// Owned by messageNotifierProvider; loads never fail towards the caller, they set `error`.
#include "core/api/websocket_clients/message_change_event.h"
#include "core/repositories/message_repo.h"
#include "states/message_state.h"
#include "states/unread_count_update.h"

#include <toolkit/async/stream.h>
#include <toolkit/async/stream_controller.h>
#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace oz {

class MessageWebSocketClient;

class MessageNotifier final : public tk::StateNotifier<MessageState>
{
public:
    static inline const char *kSomethingWentWrong = "Something went wrong";
    static inline const char *kNewerFailed = "Failed to load newer messages";
    static inline const char *kOlderFailed = "Failed to load older messages";

    MessageNotifier(std::shared_ptr<const MessageRepo> repo, std::shared_ptr<MessageWebSocketClient> client);

    // A task's discussion opening, with its `recent` phase: when the window holds none of its
    // messages and the task has some (its last message's id), the window fetches its recent
    // ones and spares that task's messages when full; else nothing is fetched and the phase is
    // loaded at once.
    [[nodiscard]] QCoro::Task<> openDiscussion(int taskId, std::optional<int> lastMessageId);
    // The page after (newer) or before (older) a message of the task, with that end's phase;
    // while one is out at an end, another there sends nothing.
    [[nodiscard]] QCoro::Task<> pageNewer(int messageId, int taskId);
    [[nodiscard]] QCoro::Task<> pageOlder(int messageId, int taskId);
    [[nodiscard]] QCoro::Task<std::vector<Message>> getRecent(int taskId);
    [[nodiscard]] QCoro::Task<std::vector<Message>> getMessagesAfter(int messageId, int taskId);
    [[nodiscard]] QCoro::Task<std::vector<Message>> getMessagesBefore(int messageId, int taskId);
    [[nodiscard]] QCoro::Task<> getMessageById(int messageId);
    // The created message, or none with `error` set. It enters the window by the live event.
    [[nodiscard]] QCoro::Task<std::optional<Message>> createMessage(int taskId, QString text);
    // The task whose discussion is on screen, or none: a full window keeps its messages longest.
    void focusOn(std::optional<int> taskId);

    // Later updates only, one per live message new to the window.
    [[nodiscard]] tk::Stream<UnreadCountUpdate> unreadCountChanges() const { return m_unreadCounts.stream(); }

private:
    [[nodiscard]] QCoro::Task<int> catchUp(int taskId, std::optional<int> lastMessageId);
    // After a reconnect: the messages of the discussion on screen that came while the socket
    // was away, newer than the newest held, or the recent ones when none is held.
    [[nodiscard]] QCoro::Task<> catchUpFocused();
    // Publishes loading, then the batch merged in `direction`, or `failure` as the error.
    [[nodiscard]] QCoro::Task<std::vector<Message>> loadBatch(QCoro::Task<std::vector<Message>> request,
                                                              NewMessageState direction, const char *failure,
                                                              const char *logPrefix);
    // Runs `load` with the phase `end` of the task's discussion: loading, then failed with the
    // window's error when the load left one, else loaded.
    template<class T>
    [[nodiscard]] QCoro::Task<> withPhase(int taskId, LoadPhase DiscussionLoads::*end, QCoro::Task<T> load);
    void setPhase(int taskId, LoadPhase DiscussionLoads::*end, LoadPhase phase);
    void onMessageChange(const MessageChangeEvent &event);
    void apply(MessageStateChange change) { setState(state().copyWith(std::move(change))); }

    std::shared_ptr<const MessageRepo> m_repo;
    std::shared_ptr<MessageWebSocketClient> m_client;
    tk::StreamController<UnreadCountUpdate> m_unreadCounts{tk::StreamKind::Broadcast};
};

} // namespace oz
