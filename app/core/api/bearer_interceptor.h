#pragma once
// Adds the session's bearer header to every request, replacing an "Authorization" already
// there.
#include "core/api/request_interceptor.h"

namespace oz {

class BearerInterceptor final : public RequestInterceptor
{
public:
    [[nodiscard]] QCoro::Task<HttpRequest> onRequest(HttpRequest request) override;
};

} // namespace oz
