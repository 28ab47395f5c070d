#include "accounting/src/data/remote/send_within.h"

#include "core/api/http_transport.h"
#include "core/api/latch.h"

#include <toolkit/async/clock.h>

#include <exception>
#include <memory>

namespace oz::accounting {
namespace {

// Settled by whichever comes first: the transport's answer or failure, or the time limit.
struct Attempt {
    Latch settled;
    std::optional<HttpResponse> response;
    std::exception_ptr failure;
};

QCoro::Task<> runAttempt(HttpTransport &transport, HttpRequest request, std::shared_ptr<Attempt> attempt)
{
    try {
        auto sent = transport.send(std::move(request));
        HttpResponse response = co_await sent;
        if (!attempt->settled.isSet())
            attempt->response = std::move(response);
    } catch (...) {
        if (!attempt->settled.isSet())
            attempt->failure = std::current_exception();
    }
    attempt->settled.set();
}

} // namespace

QCoro::Task<std::optional<HttpResponse>> sendWithin(HttpTransport &transport, HttpRequest request,
                                                    std::chrono::milliseconds limit)
{
    tk::Clock &clock = tk::Clock::current();
    const auto attempt = std::make_shared<Attempt>();
    const tk::Clock::TimerId timer = clock.schedule(limit, [attempt] { attempt->settled.set(); });
    // Left to run on its own: past the limit it is abandoned (see the header).
    static_cast<void>(runAttempt(transport, std::move(request), attempt));
    co_await attempt->settled.wait();
    clock.cancel(timer);
    if (attempt->failure)
        std::rethrow_exception(attempt->failure);
    co_return std::move(attempt->response);
}

} // namespace oz::accounting
