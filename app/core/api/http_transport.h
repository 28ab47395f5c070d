#pragma once
// The one wrapper around QNetworkAccessManager that every HTTP client of the application goes
// through. It sends exactly the method, headers and body it is given: no Content-Type of its
// own, no redirects followed, and a reply of any status is handed back as a response. Only a
// request that got no answer fails, with NetworkError; so does a reply that stays silent for
// its silence limit, that outlasts its time limit (the request's own, or the transport's), that
// its caller stops, or that grows past kMaxReplyBytes: each is aborted, which frees its
// connection (Qt opens at most six per host). Both limits count from when the request is on
// its way: one that waits for a connection behind six busy ones has not begun. A request that changes data (any method but
// GET, HEAD and OPTIONS) goes out once: when its connection closes before the answer it fails
// with kOutcomeUnknown rather than being sent again.
//
// The exchanges run on the network thread (core/api/network_thread.h): the GUI thread hears how
// far each got, for its limits, and takes the finished response without copying its body.
#include "core/api/http_phase.h"
#include "core/api/http_request.h"
#include "core/api/http_response.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace oz {

class NetworkThread;

// How long one exchange may take once it is on its way, whatever its reply does, and how long
// its reply may stay silent.
struct HttpTransportLimits {
    // Server calls that answer with a record or a list: a client that needs longer (files, the
    // books) says so.
    std::chrono::milliseconds time = std::chrono::seconds(30);
    std::chrono::milliseconds silence = std::chrono::seconds(50);
};

class HttpTransport final
{
public:
    static constexpr std::chrono::milliseconds kSilenceLimit = HttpTransportLimits{}.silence;
    static constexpr std::chrono::milliseconds kTimeLimit = HttpTransportLimits{}.time;
    // For a request that carries a file either way: its size, not the server, sets its pace.
    static constexpr std::chrono::milliseconds kFileTransferLimit = std::chrono::minutes(10);
    static constexpr qint64 kMaxReplyBytes = qint64(64) * 1024 * 1024;
    static inline const char *kSilentReply = "The server stopped answering";
    static inline const char *kReplyTooLarge = "The server's answer is larger than 64 MB";
    static inline const char *kTimeLimitPassed = "The server took too long to answer";
    static inline const char *kStopped = "The request was stopped";
    static inline const char *kOutcomeUnknown =
        "The connection closed before the server answered, so the change may or may not have been made. "
        "Check before trying again";

    explicit HttpTransport(HttpTransportLimits limits = {});
    ~HttpTransport();
    HttpTransport(const HttpTransport &) = delete;
    HttpTransport &operator=(const HttpTransport &) = delete;

    // `onPhase` hears how far the request got, for limits of each phase of their own.
    [[nodiscard]] QCoro::Task<HttpResponse> send(HttpRequest request, HttpPhaseListener onPhase = {});

private:
    // A child of the application object, so that a transport kept for the whole process never
    // outlives the event loop's machinery.
    QPointer<NetworkThread> m_thread;
    // Lives on the network thread and is touched there only; the thread deletes it when it ends.
    std::shared_ptr<QPointer<QNetworkAccessManager>> m_network;
    HttpTransportLimits m_limits;
};

} // namespace oz
