#include "providers/company_provider.h"

#include "core/api/api_client.h"
#include "core/api/session_token.h"

#include <toolkit/async/launch.h>

namespace oz {

std::shared_ptr<CompanyWebSocketClient> buildCompanyWebSocketClient(tk::Ref ref)
{
    auto client = std::make_shared<CompanyWebSocketClient>(ApiClient::http().baseUrl(), &storedSessionToken);
    ref.onDispose([client] { client->dispose(); });
    // A failed connection is already on the client's status and error streams, which the
    // holder shows; the launch has nothing to add.
    tk::launch(client.get(), client->connect(), [](std::exception_ptr) {});
    return client;
}

} // namespace oz
