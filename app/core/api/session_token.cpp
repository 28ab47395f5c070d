#include "core/api/session_token.h"

#include "core/api/local_http.h"

namespace oz {

QCoro::Task<QString> storedSessionToken()
{
    // getHeaders opens the stores on first use (and moves an old token into the keychain).
    (void)co_await LocalHttp::getHeaders();
    const std::shared_ptr<Credentials> credentials = LocalHttp::credentials();
    co_return credentials ? credentials->read(LocalHttp::kTokenKey).value_or(QString()) : QString();
}

} // namespace oz
