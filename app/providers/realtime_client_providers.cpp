#include "providers/realtime_client_providers.h"

#include "core/api/api_client.h"

#include <toolkit/async/launch.h>

#include <QTimer>


namespace oz {

tk::SocketIoOptions &realtimeClientOptions()
{
    static tk::SocketIoOptions options;
    return options;
}

namespace detail {

template<typename T>
std::shared_ptr<T> sessionClient(tk::Ref ref)
{
    // Deleted on a later turn: the scope may go while one of the client's handlers runs.
    std::shared_ptr<T> client(new T(ApiClient::http().baseUrl(), &storedSessionToken, realtimeClientOptions()),
                              [](T *disposed) { disposed->deleteLater(); });
    ref.onDispose([client] { client->dispose(); });
    // On the next turn, so that whoever read the client in this turn (its state holders) hears
    // the first statuses; a failed connection shows on the client's own streams.
    QTimer::singleShot(0, client.get(), [raw = client.get()] { tk::launch(raw, raw->connect(), [](std::exception_ptr) {}); });
    return client;
}

template std::shared_ptr<TaskWebSocketClient> sessionClient(tk::Ref);
template std::shared_ptr<CompanyWebSocketClient> sessionClient(tk::Ref);
template std::shared_ptr<MemberWebSocketClient> sessionClient(tk::Ref);
template std::shared_ptr<MessageWebSocketClient> sessionClient(tk::Ref);

} // namespace detail

} // namespace oz
