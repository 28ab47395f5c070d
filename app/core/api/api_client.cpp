/*
 * Keeps the REST client in a function-local slot that http() fills on demand and reset() empties,
 * so the base URL is read only when a client is made.
 */
#include "core/api/api_client.h"

#include "core/services/dot_env.h"

#include <memory>
#include <stdexcept>

namespace oz {
namespace {

std::unique_ptr<LocalHttp> &client()
{
    static std::unique_ptr<LocalHttp> processClient;
    return processClient;
}

} // namespace

QString ApiClient::liveServerUrl()
{
    const std::optional<QString> url = DotEnv::value(QStringLiteral("API_URL"));
    if (!url)
        throw std::runtime_error("API_URL is not set in the environment file");
    return *url;
}

LocalHttp &ApiClient::http()
{
    if (!client())
        client() = std::make_unique<LocalHttp>(liveServerUrl());
    return *client();
}

void ApiClient::reset()
{
    // A reference that http() returned earlier dangles after this.
    client().reset();
}

} // namespace oz
