#include "providers/message_provider.h"

#include "providers/realtime_client_providers.h"

namespace oz {
namespace {

std::unique_ptr<MessageNotifier> buildMessageNotifier(tk::Ref ref)
{
    return std::make_unique<MessageNotifier>(ref.read(messageRepoProvider), ref.read(messageWebSocketClientProvider));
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
