#include "core/api/session_token.h"

#include "core/api/local_http.h"

#include <stdexcept>

namespace oz {

QCoro::Task<QString> storedSessionToken()
{
    // getHeaders opens the stores on first use (and moves an old token into the keychain).
    if (!LocalHttp::credentials())
        (void)co_await LocalHttp::getHeaders();
    const std::shared_ptr<Credentials> credentials = LocalHttp::credentials();
    const std::optional<QString> token = credentials ? credentials->read(LocalHttp::kTokenKey) : std::nullopt;
    if (!token)
        throw std::runtime_error("no session token is stored");
    co_return *token;
}

} // namespace oz
