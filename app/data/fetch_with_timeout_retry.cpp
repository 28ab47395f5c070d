#include "data/fetch_with_timeout_retry.h"

#include "core/api/http_transport.h"
#include "core/api/latch.h"

#include <toolkit/async/clock.h>

#include <QDebug>

#include <exception>
#include <memory>

namespace oz {
namespace {

// One attempt: settled by whichever comes first, its answer or its time limit.
struct Attempt {
    Latch settled;
    std::optional<HttpResponse> response;
    std::optional<QString> failure;
};

QCoro::Task<> runAttempt(RequestFunction request, QString path, std::optional<tk::Json> body,
                         std::shared_ptr<Attempt> attempt)
{
    try {
        HttpResponse response = co_await request(path, body);
        if (!attempt->settled.isSet())
            attempt->response = std::move(response);
    } catch (const std::exception &error) {
        if (!attempt->settled.isSet())
            attempt->failure = QString::fromUtf8(error.what());
    }
    attempt->settled.set();
}

// The transport aborts an attempt's reply once it has been silent as long as the attempt's
// time limit, so an abandoned attempt gives its connection back instead of holding one of the
// six Qt keeps per host.
static_assert(HttpTransport::kSilenceLimit <= kAttemptTimeLimit);

} // namespace

QCoro::Task<std::optional<HttpResponse>> fetchWithTimeoutAndRetry(RequestFunction request, QString path,
                                                                  std::optional<tk::Json> body)
{
    tk::Clock &clock = tk::Clock::current();
    for (int number = 1; number <= kRetryAttempts; ++number) {
        const auto attempt = std::make_shared<Attempt>();
        const tk::Clock::TimerId timeLimit = clock.schedule(kAttemptTimeLimit, [attempt] { attempt->settled.set(); });
        // Left to run on its own: an attempt past its time limit is abandoned, not cancelled.
        static_cast<void>(runAttempt(request, path, body, attempt));
        co_await attempt->settled.wait();
        clock.cancel(timeLimit);

        if (attempt->response) {
            if (attempt->response->statusCode != 200)
                qInfo().noquote() << "Server responded with" << attempt->response->statusCode;
            co_return attempt->response;
        }
        if (attempt->failure)
            qInfo().noquote() << QString::fromUtf8("Attempt %1: Request failed - %2").arg(number).arg(*attempt->failure);
        else
            qInfo().noquote() << QString::fromUtf8("Attempt %1: Request timed out").arg(number);
        if (number < kRetryAttempts)
            co_await clock.sleep(kRetryPause);
    }
    qInfo().noquote() << "All 3 attempts failed.";
    co_return std::nullopt;
}

} // namespace oz
