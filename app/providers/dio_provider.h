#pragma once
// The second HTTP client of a sign-in session, with the bearer interceptor; one per session
// scope. The attendance and employee repositories read it and build full URLs from the REST
// client's base URL.
#include "core/api/intercepted_http_client.h"

#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<InterceptedHttpClient>> dioProvider;

} // namespace oz
