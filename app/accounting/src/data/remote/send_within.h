#pragma once
// One HTTP request with a time limit on tk::Clock::current(): the response, or none when the
// limit passed first. A request past its limit is abandoned, not cancelled: the transport has
// no way to stop it, so it may still reach the server, and its late answer is dropped. A
// request that got no answer at all fails with NetworkError, as the transport reports it.
#include "core/api/http_request.h"
#include "core/api/http_response.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace oz {
class HttpTransport;
}

namespace oz::accounting {

// The transport must outlive the call; the clock current at the call must outlive the limit.
[[nodiscard]] QCoro::Task<std::optional<HttpResponse>> sendWithin(HttpTransport &transport, HttpRequest request,
                                                                 std::chrono::milliseconds limit);

} // namespace oz::accounting
