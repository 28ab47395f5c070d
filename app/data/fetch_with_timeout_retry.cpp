#include "data/fetch_with_timeout_retry.h"

#include "core/api/answer_within.h"
#include "core/api/http_transport.h"

#include <toolkit/async/clock.h>

#include <QDebug>

#include <exception>

namespace oz {
namespace {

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
        std::optional<HttpResponse> response;
        std::optional<QString> failure;
        try {
            QCoro::Task<HttpResponse> attempt = request(path, body);
            response = co_await answerWithin(std::move(attempt), kAttemptTimeLimit);
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }

        if (response) {
            if (response->statusCode != 200)
                qInfo().noquote() << "Server responded with" << response->statusCode;
            co_return response;
        }
        if (failure)
            qInfo().noquote() << QString::fromUtf8("Attempt %1: Request failed - %2").arg(number).arg(*failure);
        else
            qInfo().noquote() << QString::fromUtf8("Attempt %1: Request timed out").arg(number);
        if (number < kRetryAttempts)
            co_await clock.sleep(kRetryPause);
    }
    qInfo().noquote() << "All 3 attempts failed.";
    co_return std::nullopt;
}

} // namespace oz
