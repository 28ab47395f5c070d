/*
 * Builds GET and JSON POST requests and passes them through one send, where each interceptor
 * receives the request the one before it returned and the transport gets the last.
 */
#include "core/api/intercepted_http_client.h"

namespace oz {

void InterceptedHttpClient::addInterceptor(std::unique_ptr<RequestInterceptor> interceptor)
{
    m_interceptors.push_back(std::move(interceptor));
}

QCoro::Task<HttpResponse> InterceptedHttpClient::send(HttpRequest request)
{
    // Interceptors must not be added while a send is suspended here: the loop keeps iterators
    // across co_await that push_back may invalidate.
    for (const std::unique_ptr<RequestInterceptor> &interceptor : m_interceptors)
        request = co_await interceptor->onRequest(std::move(request));
    co_return co_await m_transport.send(std::move(request));
}

QCoro::Task<HttpResponse> InterceptedHttpClient::get(QUrl url)
{
    return send({.method = "GET", .url = std::move(url)});
}

QCoro::Task<HttpResponse> InterceptedHttpClient::post(QUrl url, tk::Json body)
{
    return send({.method = "POST",
                 .url = std::move(url),
                 .headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}},
                 .body = QByteArray::fromStdString(body.dump())});
}

} // namespace oz
