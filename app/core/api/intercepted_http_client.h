#pragma once
// The second HTTP client, for repositories that build full URLs themselves (attendance and
// employees). Requests pass through its interceptors in the order they were added; replies and
// failures come back untouched: a reply of any status is a response, only a request without an
// answer fails, with NetworkError. No base URL; the transport's time limit.
#include "core/api/http_request.h"
#include "core/api/http_response.h"
#include "core/api/http_transport.h"
#include "core/api/request_interceptor.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

namespace oz {

class InterceptedHttpClient final
{
public:
    void addInterceptor(std::unique_ptr<RequestInterceptor> interceptor);

    [[nodiscard]] QCoro::Task<HttpResponse> send(HttpRequest request);
    [[nodiscard]] QCoro::Task<HttpResponse> get(QUrl url);
    // The JSON text of `body` with "Content-Type: application/json".
    [[nodiscard]] QCoro::Task<HttpResponse> post(QUrl url, tk::Json body);

private:
    std::vector<std::unique_ptr<RequestInterceptor>> m_interceptors;
    HttpTransport m_transport;
};

} // namespace oz
