#include "providers/message_provider.h"

#include "core/api/api_client.h"
#include "core/api/session_token.h"

#include <toolkit/async/launch.h>

namespace oz {

std::shared_ptr<MessageWebSocketClient> buildMessageWebSocketClient(tk::Ref ref)
{
    auto client = std::make_shared<MessageWebSocketClient>(ApiClient::http().baseUrl(), &storedSessionToken);
    ref.onDispose([client] { client->dispose(); });
    // A failed connection is already on the client's status and error streams, which the
    // holder shows; the launch has nothing to add.
    tk::launch(client.get(), client->connect(), [](std::exception_ptr) {});
    return client;
}

std::unique_ptr<MessageNotifier> buildMessageNotifier(tk::Ref ref)
{
    return std::make_unique<MessageNotifier>(ref.read(messageRepoProvider), ref.read(messageWebSocketClientProvider));
}

std::vector<Message> buildMessagesByTask(tk::Ref ref, const int &taskId)
{
    return ref.watch(messageNotifierProvider).messagesOfTask(taskId);
}

} // namespace oz
