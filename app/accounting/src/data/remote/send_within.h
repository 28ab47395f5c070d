#pragma once
// One HTTP request with time limits on tk::Clock::current(), one for each phase: making the
// connection, writing the request, waiting for the answer. The response, or none when the
// limit of a phase passed first. A request past its limit is stopped: its reply is aborted, which
// frees its connection; it may have reached the server already. A request that got no answer
// at all fails with NetworkError, as the transport reports it.
#include "core/api/http_request.h"
#include "core/api/http_response.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace oz {
class HttpTransport;
}

namespace oz::accounting {

// Each phase's limit counts from the moment the phase began; none runs while the request waits
// for a connection behind the host's busy ones.
struct TransferLimits {
    std::chrono::milliseconds connect;
    std::chrono::milliseconds send;
    std::chrono::milliseconds receive;
};

// The transport must outlive the call; the clock current at the call must outlive the limits.
[[nodiscard]] QCoro::Task<std::optional<HttpResponse>> sendWithin(HttpTransport &transport, HttpRequest request,
                                                                 TransferLimits limits);

} // namespace oz::accounting
