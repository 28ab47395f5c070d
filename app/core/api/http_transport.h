#pragma once
// The one wrapper around QNetworkAccessManager that every HTTP client of the application goes
// through. It sends exactly the method, headers and body it is given: no Content-Type of its
// own, no redirects followed, and a reply of any status is handed back as a response. Only a
// request that got no answer fails, with NetworkError; so does a reply that stays silent for
// its silence limit (kSilenceLimit unless the client sets a longer one), that outlasts the
// request's own time limit, that its caller stops, or that grows past kMaxReplyBytes: each is
// aborted, which frees its connection (Qt opens at most six per host). The silence limit and
// the request's time limit count from when the request is on its way: one that waits for a
// connection behind six busy ones has not begun.
#include "core/api/http_phase.h"
#include "core/api/http_request.h"
#include "core/api/http_response.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <chrono>

class QNetworkAccessManager;

namespace oz {

class HttpTransport final
{
public:
    static constexpr std::chrono::milliseconds kSilenceLimit = std::chrono::seconds(50);
    static constexpr qint64 kMaxReplyBytes = qint64(64) * 1024 * 1024;
    static inline const char *kSilentReply = "The server stopped answering";
    static inline const char *kReplyTooLarge = "The server's answer is larger than 64 MB";
    static inline const char *kTimeLimitPassed = "The server took too long to answer";
    static inline const char *kStopped = "The request was stopped";

    explicit HttpTransport(std::chrono::milliseconds silenceLimit = kSilenceLimit);
    ~HttpTransport();
    HttpTransport(const HttpTransport &) = delete;
    HttpTransport &operator=(const HttpTransport &) = delete;

    // `onPhase` hears how far the request got, for limits of each phase of their own.
    [[nodiscard]] QCoro::Task<HttpResponse> send(HttpRequest request, HttpPhaseListener onPhase = {});

private:
    // Owned by the application object as well, so that a transport kept for the whole process
    // never outlives the event loop's machinery.
    QPointer<QNetworkAccessManager> m_network;
    std::chrono::milliseconds m_silenceLimit;
};

} // namespace oz
