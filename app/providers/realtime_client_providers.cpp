#include "providers/realtime_client_providers.h"

#include "core/api/api_client.h"
#include "core/api/session_token.h"

#include <toolkit/async/launch.h>

#include <QTimer>

namespace oz {
namespace {

// Builds client T for the session of `ref`, connects it and disposes it with the session.
template<typename T>
std::shared_ptr<T> sessionClient(tk::Ref ref)
{
    // Deleted on a later turn: the scope may go while one of the client's handlers runs.
    std::shared_ptr<T> client(new T(ApiClient::http().baseUrl(), &storedSessionToken, realtimeClientOptions()),
                              [](T *disposed) { disposed->deleteLater(); });
    ref.onDispose([client] { client->dispose(); });
    // On the next turn, so that whoever read the client in this turn (its state holders) hears
    // the first statuses; a failed connection shows on the client's own streams.
    QTimer::singleShot(0, client.get(), [raw = client.get()] { tk::launch(raw, raw->connect()); });
    return client;
}

} // namespace

tk::SocketIoOptions &realtimeClientOptions()
{
    static tk::SocketIoOptions options;
    return options;
}

const tk::Provider<std::shared_ptr<TaskWebSocketClient>> taskWebSocketClientProvider{
    &sessionClient<TaskWebSocketClient>, {.name = "taskWebSocketClientProvider"}};
const tk::Provider<std::shared_ptr<CompanyWebSocketClient>> companyWebSocketClientProvider{
    &sessionClient<CompanyWebSocketClient>, {.name = "companyWebSocketClientProvider"}};
const tk::Provider<std::shared_ptr<MemberWebSocketClient>> memberWebSocketClientProvider{
    &sessionClient<MemberWebSocketClient>, {.name = "memberWebSocketClientProvider"}};
const tk::Provider<std::shared_ptr<MessageWebSocketClient>> messageWebSocketClientProvider{
    &sessionClient<MessageWebSocketClient>, {.name = "messageWebSocketClientProvider"}};

} // namespace oz
