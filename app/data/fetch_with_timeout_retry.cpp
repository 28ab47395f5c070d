#include "data/fetch_with_timeout_retry.h"

#include "core/api/http_transport.h"
#include "core/api/network_error.h"

#include <toolkit/async/clock.h>

#include <QDebug>

#include <exception>
#include <string_view>

namespace oz {
namespace {

// A silent reply fails no later than the attempt's own limit would.
static_assert(HttpTransport::kSilenceLimit <= kAttemptTimeLimit);

} // namespace

QCoro::Task<std::optional<HttpResponse>> fetchWithTimeoutAndRetry(RequestFunction request, QString path,
                                                                  std::optional<tk::Json> body)
{
    for (int number = 1; number <= kRetryAttempts; ++number) {
        std::optional<HttpResponse> response;
        std::optional<QString> failure;
        bool timedOut = false;
        try {
            QCoro::Task<HttpResponse> attempt = request(path, body, kAttemptTimeLimit);
            HttpResponse answered = co_await std::move(attempt);
            response = std::move(answered);
        } catch (const NetworkError &error) {
            const std::string_view reason = error.what();
            timedOut = reason == HttpTransport::kTimeLimitPassed || reason == HttpTransport::kSilentReply;
            failure = QString::fromUtf8(error.what());
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }

        if (response) {
            if (response->statusCode != 200)
                qInfo().noquote() << "Server responded with" << response->statusCode;
            co_return response;
        }
        if (timedOut)
            qInfo().noquote() << QString::fromUtf8("Attempt %1: Request timed out").arg(number);
        else
            qInfo().noquote() << QString::fromUtf8("Attempt %1: Request failed - %2").arg(number).arg(failure.value_or(QString()));
        // The clock is looked up for each pause, not kept from the call: an attempt can end
        // because its transport and the clock that timed it were torn down together.
        if (number < kRetryAttempts)
            co_await tk::Clock::current().sleep(kRetryPause);
    }
    qInfo().noquote() << "All 3 attempts failed.";
    co_return std::nullopt;
}

} // namespace oz
