#pragma once
// The second HTTP client of a sign-in session, with the bearer interceptor; one per session
// scope. The attendance and employee repositories read it and build full URLs from the REST
// client's base URL.
#include "core/api/bearer_interceptor.h"
#include "core/api/intercepted_http_client.h"

#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

inline const tk::Provider<std::shared_ptr<InterceptedHttpClient>> dioProvider{
    [](tk::Ref) {
        auto client = std::make_shared<InterceptedHttpClient>();
        client->addInterceptor(std::make_unique<BearerInterceptor>());
        return client;
    },
    {.name = "dioProvider"}};

} // namespace oz
