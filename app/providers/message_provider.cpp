#include "providers/message_provider.h"

#include "providers/task_provider.h"

namespace oz {

std::unique_ptr<MessageNotifier> buildMessageNotifier(tk::Ref ref)
{
    auto notifier = std::make_unique<MessageNotifier>(ref.read(messageRepoProvider), ref.read(messageWebSocketClientProvider));
    // The task holder is looked up at each message rather than kept: it may be rebuilt while
    // the window lives. The build's Ref lives exactly as long as this notifier.
    notifier->unreadCountChanges().listen(notifier.get(), [ref](const UnreadCountUpdate &update) {
        ref.notifier(taskNotifierProvider)
            .updateUnreadCount({.messageId = update.messageId,
                                .taskId = update.taskId,
                                .unreadCount = update.unreadCount,
                                .incrementUnreadCount = update.incrementUnreadCount});
    });
    return notifier;
}

std::vector<Message> buildMessagesByTask(tk::Ref ref, const int &taskId)
{
    return ref.watch(messageNotifierProvider).messagesOfTask(taskId);
}

} // namespace oz
