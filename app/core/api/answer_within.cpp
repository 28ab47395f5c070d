#include "core/api/answer_within.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/completer.h>

#include <exception>
#include <memory>

namespace oz {
namespace {

// Settled by whichever comes first, the request's end or the time limit.
struct Attempt {
    tk::Completer<void> settled;
    std::optional<HttpResponse> response;
    std::exception_ptr failure;
};

QCoro::Task<> runAttempt(QCoro::Task<HttpResponse> request, std::shared_ptr<Attempt> attempt)
{
    try {
        HttpResponse response = co_await std::move(request);
        if (!attempt->settled.isCompleted())
            attempt->response = std::move(response);
    } catch (...) {
        if (!attempt->settled.isCompleted())
            attempt->failure = std::current_exception();
    }
    attempt->settled.complete();
}

} // namespace

QCoro::Task<std::optional<HttpResponse>> answerWithin(QCoro::Task<HttpResponse> request, std::chrono::milliseconds limit)
{
    auto deadline = std::make_shared<AnswerDeadline>();
    deadline->restart(limit);
    return answerWithin(std::move(request), std::move(deadline));
}

QCoro::Task<std::optional<HttpResponse>> answerWithin(QCoro::Task<HttpResponse> request,
                                                      std::shared_ptr<AnswerDeadline> deadline,
                                                      std::shared_ptr<HttpAbort> abort)
{
    const auto attempt = std::make_shared<Attempt>();
    // A test's clock may go away while the request is out: the request then runs to its end.
    deadline->whenPassed([attempt, abort] {
        attempt->settled.complete();
        if (abort)
            abort->abort();
    });
    // Left to run on its own: past the time limit it is abandoned, not cancelled.
    static_cast<void>(runAttempt(std::move(request), attempt));
    const tk::Future<void> settled = attempt->settled.future();
    co_await settled;
    deadline->cancel();
    deadline->whenPassed({});
    if (attempt->failure)
        std::rethrow_exception(attempt->failure);
    co_return attempt->response;
}

} // namespace oz
