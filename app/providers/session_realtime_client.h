#pragma once
// A realtime client of the session scope: made for the REST server's base URL with the stored
// session token, connecting at once without being waited for, disposed with its provider.
#include "core/api/api_client.h"
#include "core/api/session_token.h"

#include <toolkit/async/launch.h>
#include <toolkit/state/ref.h>

#include <memory>

namespace oz {

template<class Client>
[[nodiscard]] std::shared_ptr<Client> sessionRealtimeClient(tk::Ref ref)
{
    auto client = std::make_shared<Client>(ApiClient::http().baseUrl(), &storedSessionToken);
    ref.onDispose([client] { client->dispose(); });
    // A failed connection is already on the client's status and error streams, which its
    // holder shows; the launch has nothing to add.
    tk::launch(client.get(), client->connect(), [](std::exception_ptr) {});
    return client;
}

} // namespace oz
