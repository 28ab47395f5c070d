/*
 * Loads, pages and posts messages in a window that can span several tasks, and keeps it current
 * from the socket client. Discussion loads go through loadBatch, which publishes loading, then the
 * batch or an error text; openDiscussion, pageNewer and pageOlder wrap such a load in withPhase to
 * track it per task and end. Live events go through onMessageChange, which also emits unread count
 * updates. The focused task decides what is fetched after a reconnect.
 */
#include "notifiers/message_notifier.h"

#include "core/api/websocket_clients/message_web_socket_client.h"
#include "core/models/current_user.h"
#include "utils/exception_text.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>

namespace oz {
namespace {

// The one place the message window asks who is signed in: a message of theirs is read.
std::optional<QString> signedInUserId()
{
    const std::optional<User> &user = CurrentUser::value();
    if (!user)
        return std::nullopt;
    return user->id();
}

} // namespace

MessageNotifier::MessageNotifier(std::shared_ptr<const MessageRepo> repo, std::shared_ptr<MessageWebSocketClient> client)
    : StateNotifier(MessageState{}), m_repo(std::move(repo)), m_client(std::move(client))
{
    // Without a client the repository loads still work; there are just no live events and no
    // catching up after a reconnect.
    if (!m_client)
        return;
    connect(m_client.get(), &MessageWebSocketClient::connectionStatus, this,
            [this](ConnectionStatus status) { apply({.connectionStatus = status}); }, Qt::QueuedConnection);
    connect(m_client.get(), &MessageWebSocketClient::messageChanges, this,
            [this](const MessageChangeEvent &event) { onMessageChange(event); }, Qt::QueuedConnection);
    // No caller awaits this catch-up; the loads inside it leave a failure in the state instead.
    connect(m_client.get(), &MessageWebSocketClient::reconnected, this, [this] { tk::launch(this, catchUpFocused()); },
            Qt::QueuedConnection);
    connect(m_client.get(), &MessageWebSocketClient::errors, this,
            [this](const QString &text) { apply({.error = text, .isLoading = false}); }, Qt::QueuedConnection);
}

QCoro::Task<> MessageNotifier::openDiscussion(int taskId, std::optional<int> lastMessageId)
{
    // A task without a last message has nothing to fetch, and messages already held are enough to
    // open with.
    if (!lastMessageId || !state().messagesOfTask(taskId).empty()) {
        setPhase(taskId, &DiscussionLoads::recent, LoadPhase::loaded());
        co_return;
    }
    auto opening = withPhase(taskId, &DiscussionLoads::recent, catchUp(taskId, lastMessageId));
    co_await opening;
}

QCoro::Task<> MessageNotifier::pageNewer(int messageId, int taskId)
{
    // The phase itself is the lock: a second request for newer messages returns here while the
    // first is out, yet the older end of the same task can still page.
    if (state().discussionOf(taskId).newer.isLoading())
        co_return;
    auto paging = withPhase(taskId, &DiscussionLoads::newer, getMessagesAfter(messageId, taskId));
    co_await paging;
}

QCoro::Task<> MessageNotifier::pageOlder(int messageId, int taskId)
{
    if (state().discussionOf(taskId).older.isLoading())
        co_return;
    auto paging = withPhase(taskId, &DiscussionLoads::older, getMessagesBefore(messageId, taskId));
    co_await paging;
}

// `end` points to one phase field, so the same helper serves recent, newer and older. The load's
// value is dropped because loadBatch has already put the messages in the window; only the phase is
// left to settle.
template<class T>
QCoro::Task<> MessageNotifier::withPhase(int taskId, LoadPhase DiscussionLoads::*end, QCoro::Task<T> load)
{
    setPhase(taskId, end, LoadPhase::loading());
    (void)co_await tk::guarded(this, std::move(load));
    // The window's loads never fail towards their caller: they leave their text as its error.
    setPhase(taskId, end, state().error ? LoadPhase::failed(*state().error) : LoadPhase::loaded());
}

// Changes one phase in a copy of the state and publishes the copy. Marking the older end of task 7
// as loading leaves its newer end and other tasks alone.
void MessageNotifier::setPhase(int taskId, LoadPhase DiscussionLoads::*end, LoadPhase phase)
{
    MessageState next = state();
    next.discussions[taskId].*end = std::move(phase);
    setState(std::move(next));
}

// Returns how many messages were fetched, 0 when nothing was needed. The focus is set before the
// load, so the batch is merged with this task already the favoured one. If the newest held message
// is 40 and the last one is 45 and not held, the messages after 40 are asked for; a task with none
// held gets its recent ones.
QCoro::Task<int> MessageNotifier::catchUp(int taskId, std::optional<int> lastMessageId)
{
    setState(state().withFocusTask(taskId));
    if (!lastMessageId || state().holds(*lastMessageId))
        co_return 0;
    if (const std::optional<Message> newest = state().lastMessageForTask(taskId)) {
        qInfo().noquote() << QStringLiteral("[MESSAGE_NOTIFIER] task %1 last msg id: %2").arg(taskId).arg(*lastMessageId);
        const std::vector<Message> newer = co_await getMessagesAfter(newest->id, taskId);
        co_return int(newer.size());
    }
    qInfo().noquote() << QStringLiteral("[MESSAGE_NOTIFIER] getting recent messages for task %1").arg(taskId);
    const std::vector<Message> recent = co_await getRecent(taskId);
    co_return int(recent.size());
}

QCoro::Task<> MessageNotifier::catchUpFocused()
{
    const std::optional<int> taskId = state().focusTaskId;
    if (!taskId)
        co_return;
    // The newest message is a copy, so it stays valid while the load waits and the state moves on.
    if (const std::optional<Message> newest = state().lastMessageForTask(*taskId)) {
        auto loading = getMessagesAfter(newest->id, *taskId);
        co_await loading;
    } else {
        auto loading = getRecent(*taskId);
        co_await loading;
    }
}

QCoro::Task<std::vector<Message>> MessageNotifier::getRecent(int taskId)
{
    // The repository's failures carry no server reply to read a text from.
    return loadBatch(m_repo->getRecent(taskId), NewMessageState::messagesAfter, kSomethingWentWrong, "[get recent msgs] error:");
}

QCoro::Task<std::vector<Message>> MessageNotifier::getMessagesAfter(int messageId, int taskId)
{
    return loadBatch(m_repo->getMessagesAfter(messageId, taskId), NewMessageState::messagesAfter, kNewerFailed,
                     "error loading message after:");
}

QCoro::Task<std::vector<Message>> MessageNotifier::getMessagesBefore(int messageId, int taskId)
{
    return loadBatch(m_repo->getMessagesBefore(messageId, taskId), NewMessageState::messagesBefore, kOlderFailed,
                     "error loading message before:");
}

// Both text pointers are kept across the wait, so they must point to constants that outlive the
// request, as the literals passed here do. A failure is logged with its own text, but the state
// gets the fixed `failure` text. The caller receives an empty batch then, the same as for a page
// with no messages; only the state's error tells them apart.
QCoro::Task<std::vector<Message>> MessageNotifier::loadBatch(QCoro::Task<std::vector<Message>> request, NewMessageState direction,
                                                             const char *failure, const char *logPrefix)
{
    apply({.isLoading = true});
    try {
        std::vector<Message> batch = co_await tk::guarded(this, std::move(request));
        apply({.isLoading = false, .newMessageState = direction, .newMessages = batch});
        co_return batch;
    } catch (const std::exception &error) {
        qInfo().noquote() << logPrefix << textOf(error);
    }
    apply({.error = QString::fromLatin1(failure), .isLoading = false});
    co_return {};
}

QCoro::Task<> MessageNotifier::getMessageById(int messageId)
{
    apply({.isLoading = true});
    if (state().holds(messageId)) {
        apply({.isLoading = false});
        co_return;
    }
    try {
        auto request = m_repo->getById(messageId);
        const std::optional<Message> message = co_await tk::guarded(this, std::move(request));
        // An id the repository does not know is no error: loading ends and no message is added.
        if (!message) {
            apply({.isLoading = false});
            co_return;
        }
        apply({.isLoading = false, .newMessages = std::vector<Message>{*message}});
        co_return;
    } catch (const std::exception &) {
    }
    apply({.error = QString::fromLatin1(kSomethingWentWrong), .isLoading = false});
}

// The created message is returned but not put in the window. If it were added here,
// onMessageChange would find it held and skip the live event, and with it the isSendMessage mark
// and the unread count update.
QCoro::Task<std::optional<Message>> MessageNotifier::createMessage(int taskId, QString text)
{
    apply({.isLoading = true});
    try {
        auto request = m_repo->create(std::move(text), taskId);
        Message created = co_await tk::guarded(this, std::move(request));
        apply({.isLoading = false});
        co_return created;
    } catch (const std::exception &) {
    }
    apply({.error = QString::fromLatin1(kSomethingWentWrong), .isLoading = false});
    co_return std::nullopt;
}

void MessageNotifier::focusOn(std::optional<int> taskId)
{
    // Two empty values compare equal, so leaving a discussion twice publishes once.
    if (state().focusTaskId != taskId)
        setState(state().withFocusTask(taskId));
}

void MessageNotifier::onMessageChange(const MessageChangeEvent &event)
{
    if (!mounted())
        return;
    switch (event.type) {
    case MessageChangeType::deleted:
        setState(state().remove(event.messageId));
        return;
    case MessageChangeType::updated:
        // An update that carries no message has nothing to apply and is ignored; a deletion above
        // needs only the id.
        if (event.message)
            setState(state().update(*event.message));
        return;
    case MessageChangeType::created:
        break;
    }
    // A message that a fetch brought in before its event arrived is not counted again: if
    // catchUpFocused already loaded message 12, a late created event for 12 moves no counter.
    if (!event.message || state().holds(event.messageId))
        return;
    const Message &message = *event.message;
    apply({.isSendMessage = true, .newMessages = std::vector<Message>{message}});
    // The first test matters: with no author in the event and nobody signed in, both sides would
    // be empty, compare equal, and the message would pass as the user's own.
    const bool byMe = event.changedBy && event.changedBy == signedInUserId();
    // A message of the user's own sends the count 0 and an increment of 0; one by somebody else
    // sends no count and an increment of 1.
    m_unreadCounts.add({.taskId = message.taskId,
                        .messageId = event.messageId,
                        .unreadCount = byMe ? std::optional<int>(0) : std::nullopt,
                        .incrementUnreadCount = byMe ? 0 : 1});
}

} // namespace oz
