#pragma once
// Sign-in's patience with a slow or absent server: up to three attempts of at most 50 s each,
// 3 s apart. Any reply from the server ends the attempts at once, whatever its status; only
// attempts without an answer are retried. The request function hands the attempt's time limit
// to the transport, which counts it from when the request is on its way and aborts the reply
// once it passes, so that an attempt given up on frees its connection (its request may have
// reached the server). Time limits and pauses run on tk::Clock::current(), so that a test can
// move the time by hand with a tk::FakeClock.
#include "core/api/http_response.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace oz {

// One attempt: the request, sent with `timeLimit` as its HttpRequest::timeLimit.
using RequestFunction = std::function<QCoro::Task<HttpResponse>(QString path, std::optional<tk::Json> body,
                                                                std::chrono::milliseconds timeLimit)>;

inline constexpr int kRetryAttempts = 3;
inline constexpr std::chrono::milliseconds kAttemptTimeLimit = std::chrono::seconds(50);
inline constexpr std::chrono::milliseconds kRetryPause = std::chrono::seconds(3);

// The response, or nothing after three attempts without an answer. Never throws for a network
// failure or time limit. Each pause runs on the clock current when it starts.
[[nodiscard]] QCoro::Task<std::optional<HttpResponse>> fetchWithTimeoutAndRetry(
    RequestFunction request, QString path, std::optional<tk::Json> body = std::nullopt);

} // namespace oz
