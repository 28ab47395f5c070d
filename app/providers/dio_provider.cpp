/*
 * Builds the shared HTTP client and adds its interceptor before handing it out, so no reader can
 * send a request without it.
 */
#include "providers/dio_provider.h"

#include "core/api/bearer_interceptor.h"

namespace oz {

const tk::Provider<std::shared_ptr<InterceptedHttpClient>> dioProvider{
    [](tk::Ref) {
        auto client = std::make_shared<InterceptedHttpClient>();
        client->addInterceptor(std::make_unique<BearerInterceptor>());
        return client;
    },
    {.name = "dioProvider"}};

} // namespace oz
