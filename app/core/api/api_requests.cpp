/*
 * Forwards each call to the shared REST client and hands back its task unawaited. None of these
 * functions is itself a coroutine, so a missing base URL throws at the call, not at the co_await.
 */
#include "core/api/api_requests.h"

#include "core/api/api_client.h"

namespace oz {

QCoro::Task<HttpResponse> apiGet(QString path)
{
    return ApiClient::http().get(std::move(path));
}

QCoro::Task<HttpResponse> apiGet(QString path, QString queries)
{
    return ApiClient::http().get(std::move(path), {.queries = std::move(queries)});
}

QCoro::Task<HttpResponse> apiPost(QString path, tk::Json body)
{
    return ApiClient::http().post(std::move(path), {.body = std::move(body)});
}

QCoro::Task<HttpResponse> apiPut(QString path, tk::Json body)
{
    return ApiClient::http().put(std::move(path), std::move(body));
}

QCoro::Task<HttpResponse> apiDelete(QString path)
{
    return ApiClient::http().deleteRequest(std::move(path));
}

} // namespace oz
