#include "providers/message_provider.h"


namespace oz {

std::unique_ptr<MessageNotifier> buildMessageNotifier(tk::Ref ref)
{
    return std::make_unique<MessageNotifier>(ref.read(messageRepoProvider), ref.read(messageWebSocketClientProvider));
}

std::vector<Message> buildMessagesByTask(tk::Ref ref, const int &taskId)
{
    return ref.watch(messageNotifierProvider).messagesOfTask(taskId);
}

} // namespace oz
