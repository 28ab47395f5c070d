#include "providers/message_provider.h"

#include "providers/realtime_client_providers.h"
#include "providers/task_provider.h"

namespace oz {
namespace {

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

} // namespace

const tk::Provider<std::shared_ptr<const MessageRepo>> messageRepoProvider{
    [](tk::Ref) { return std::make_shared<const MessageRepo>(); }, {.name = "messageRepoProvider"}};

const tk::NotifierProvider<MessageNotifier> messageNotifierProvider{&buildMessageNotifier, {.name = "messageNotifierProvider"}};

const tk::Family<int, tk::Provider<std::vector<Message>>> messagesByTaskProvider{&buildMessagesByTask,
                                                                                 {.name = "messagesByTaskProvider"}};

} // namespace oz
