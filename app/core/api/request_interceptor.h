#pragma once
// A step that every request of an InterceptedHttpClient passes through before it is sent.
#include "core/api/http_request.h"

#include <QCoro/QCoroTask>

namespace oz {

class RequestInterceptor
{
public:
    virtual ~RequestInterceptor() = default;

    // The request to send in place of `request`.
    [[nodiscard]] virtual QCoro::Task<HttpRequest> onRequest(HttpRequest request) = 0;
};

} // namespace oz
