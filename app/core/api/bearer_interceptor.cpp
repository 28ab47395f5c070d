/*
 * Awaits the session's headers for each request and sets them over the request's own, keeping the
 * others.
 */
#include "core/api/bearer_interceptor.h"

#include "core/api/local_http.h"

namespace oz {

QCoro::Task<HttpRequest> BearerInterceptor::onRequest(HttpRequest request)
{
    const HttpHeaders authorization = co_await LocalHttp::getHeaders();
    request.headers = withHeaders(std::move(request.headers), authorization);
    co_return request;
}

} // namespace oz
