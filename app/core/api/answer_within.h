#pragma once
// A request with a time limit on tk::Clock::current(): the response, or none when the limit
// passes first. A request past its limit is abandoned, not cancelled: it may still reach the
// server, and its late answer is dropped. A failure of the request itself is rethrown. When
// the clock goes first (a test's), the request runs to its own end.
#include "core/api/answer_deadline.h"
#include "core/api/http_abort.h"
#include "core/api/http_response.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace oz {

[[nodiscard]] QCoro::Task<std::optional<HttpResponse>> answerWithin(QCoro::Task<HttpResponse> request,
                                                                    std::chrono::milliseconds limit);
// The same with a limit the caller moves as the request goes on. With `abort` (the one the
// request was sent with), a passed limit also stops the request, so that its reply gives its
// connection back instead of running on.
[[nodiscard]] QCoro::Task<std::optional<HttpResponse>> answerWithin(QCoro::Task<HttpResponse> request,
                                                                    std::shared_ptr<AnswerDeadline> deadline,
                                                                    std::shared_ptr<HttpAbort> abort = {});

} // namespace oz
