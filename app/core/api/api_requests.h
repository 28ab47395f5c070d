#pragma once
// The production client's plain requests, for repositories to name before they await them:
// g++ 12 destroys twice a temporary built inside a co_await expression, such as the options of
// ApiClient::http().get or post, so those are built here, outside the awaiting coroutine.
#include "core/api/http_response.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz {

[[nodiscard]] QCoro::Task<HttpResponse> apiGet(QString path);
// `queries` is the query string as written, without its "?".
[[nodiscard]] QCoro::Task<HttpResponse> apiGet(QString path, QString queries);
[[nodiscard]] QCoro::Task<HttpResponse> apiPost(QString path, tk::Json body);
[[nodiscard]] QCoro::Task<HttpResponse> apiPut(QString path, tk::Json body);
[[nodiscard]] QCoro::Task<HttpResponse> apiDelete(QString path);

} // namespace oz
