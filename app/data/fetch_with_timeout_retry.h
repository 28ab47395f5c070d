#pragma once
// Sign-in's patience with a slow or absent server: up to three attempts of at most 50 s each,
// 3 s apart. Any reply from the server ends the attempts at once, whatever its status; only
// attempts without an answer are retried. An attempt that ran into the time limit is
// abandoned, not cancelled: its request may still reach the server. Time limits and pauses run
// on tk::Clock::current(), so that a test can move the time by hand with a tk::FakeClock.
#include "core/api/http_response.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace oz {

using RequestFunction = std::function<QCoro::Task<HttpResponse>(QString path, std::optional<tk::Json> body)>;

inline constexpr int kRetryAttempts = 3;
inline constexpr std::chrono::milliseconds kAttemptTimeLimit = std::chrono::seconds(50);
inline constexpr std::chrono::milliseconds kRetryPause = std::chrono::seconds(3);

// The response, or nothing after three attempts without an answer. Never throws for a network
// failure or time limit. The clock current at the call waits for the whole call, so it must
// outlive it.
[[nodiscard]] QCoro::Task<std::optional<HttpResponse>> fetchWithTimeoutAndRetry(
    RequestFunction request, QString path, std::optional<tk::Json> body = std::nullopt);

} // namespace oz
