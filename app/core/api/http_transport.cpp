#include "core/api/http_transport.h"

#include "core/api/http_abort.h"
#include "core/api/network_error.h"
#include "core/api/send_once_body.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/completer.h>
#include <toolkit/async/scheduled_call.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace oz {
namespace {

QNetworkRequest networkRequestFor(const HttpRequest &request)
{
    QNetworkRequest networkRequest(request.url);
    // A redirect is the server's answer like any other; following it would also carry the
    // bearer header to wherever it points.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name.toUtf8(), value.toUtf8());
    return networkRequest;
}

// A request that only reads may go out twice; one that changes data must not.
bool changesData(const QByteArray &method)
{
    return method != "GET" && method != "HEAD" && method != "OPTIONS";
}

QNetworkReply *startReply(QNetworkAccessManager &network, const HttpRequest &request)
{
    const QNetworkRequest networkRequest = networkRequestFor(request);
    if (request.method == "GET" && !request.body)
        return network.get(networkRequest);
    // A custom request, even for POST: for its own POST operation Qt adds a form Content-Type
    // when the caller sets none, and the caller decides the headers here.
    if (!changesData(request.method))
        return network.sendCustomRequest(networkRequest, request.method, request.body.value_or(QByteArray()));
    auto *body = new SendOnceBody(request.body.value_or(QByteArray()), nullptr);
    QNetworkReply *reply = network.sendCustomRequest(networkRequest, request.method, body);
    body->setParent(reply);
    return reply;
}

// Why a reply failed that got no answer. A request that changes data and lost its connection
// once on its way may have been carried out: Qt would have sent it again, which its body
// refuses, so the caller hears that the outcome is unknown.
QString failureOf(const QNetworkReply &reply, const HttpRequest &request)
{
    const bool connectionLost = reply.error() == QNetworkReply::ContentReSendError
        || reply.error() == QNetworkReply::RemoteHostClosedError;
    if (connectionLost && changesData(request.method))
        return QString::fromUtf8(HttpTransport::kOutcomeUnknown);
    return reply.errorString();
}

// Waits for the reply to finish, or for it to be deleted with its manager, so that a waiting
// coroutine is always resumed.
QCoro::Task<> finishedOrGone(QNetworkReply *reply)
{
    auto done = std::make_shared<tk::Completer<void>>();
    QObject::connect(reply, &QNetworkReply::finished, [done] { done->complete(); });
    QObject::connect(reply, &QObject::destroyed, [done] { done->complete(); });
    const tk::Future<void> finished = done->future();
    co_await finished;
}

// Aborts a reply that stays silent too long, outlasts the request's time limit, grows too large
// or is stopped by its caller. The limits count from when the request is on its way: Qt starts
// connecting for it, or writes it on a connection it reuses. The time runs on tk::Clock, so that
// tests can move it.
class ReplyWatch final
{
public:
    ReplyWatch(QNetworkReply *reply, HttpTransportLimits limits, const HttpRequest &request)
        : m_reply(reply), m_clock(tk::Clock::current()), m_silenceLimit(limits.silence)
        , m_timeLimit(request.timeLimit.value_or(limits.time)), m_abort(request.abort)
    {
        armSilence();
        const auto onProgress = [this](qint64 done, qint64 total) {
            if (done > HttpTransport::kMaxReplyBytes || total > HttpTransport::kMaxReplyBytes)
                stop(HttpTransport::kReplyTooLarge);
            else
                onSignOfLife();
        };
        m_connections = {
            QObject::connect(reply, &QNetworkReply::socketStartedConnecting, reply, [this] { onSignOfLife(); }),
            QObject::connect(reply, &QNetworkReply::requestSent, reply, [this] { onSignOfLife(); }),
            QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] { onSignOfLife(); }),
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply, onProgress),
            QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [this](qint64, qint64) { onSignOfLife(); }),
        };
        if (m_abort)
            m_abort->whenAborted([this] { stop(HttpTransport::kStopped); });
    }
    ~ReplyWatch()
    {
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
        if (m_abort)
            m_abort->whenAborted({});
    }
    ReplyWatch(const ReplyWatch &) = delete;
    ReplyWatch &operator=(const ReplyWatch &) = delete;

    // Why the reply was aborted, if it was.
    [[nodiscard]] const char *abortReason() const { return m_reason; }

private:
    // The silence limit is always pending, also while the request waits for a connection, so
    // that a clock that goes away (a test's) is noticed; it only counts once the request is on
    // its way.
    void armSilence()
    {
        // An aborted reply may still report progress while it finishes: it needs no new limit;
        // nor does one whose clock (a test's) is gone.
        if (m_reason || m_silence.isClockGone())
            return;
        m_silence = tk::ScheduledCall(m_clock, m_silenceLimit, [this] {
            if (m_onItsWay)
                stop(HttpTransport::kSilentReply);
            else
                armSilence();
        });
    }
    // Every sign of life starts the silence limit afresh; the first also starts the time limit.
    void onSignOfLife()
    {
        if (m_reason || m_silence.isClockGone())
            return;
        if (!std::exchange(m_onItsWay, true))
            m_total = tk::ScheduledCall(m_clock, m_timeLimit, [this] { stop(HttpTransport::kTimeLimitPassed); });
        armSilence();
    }
    void stop(const char *reason)
    {
        if (m_reason)
            return;
        m_reason = reason;
        m_silence.cancel();
        m_total.cancel();
        // Queued: aborting finishes the reply at once, which must not happen inside its own signal.
        if (m_reply)
            QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }

    QPointer<QNetworkReply> m_reply;
    tk::Clock &m_clock;
    std::chrono::milliseconds m_silenceLimit;
    std::chrono::milliseconds m_timeLimit;
    std::shared_ptr<HttpAbort> m_abort;
    tk::ScheduledCall m_silence;
    tk::ScheduledCall m_total;
    std::array<QMetaObject::Connection, 5> m_connections;
    const char *m_reason = nullptr;
    bool m_onItsWay = false;
};

// Tells `onPhase` once that the request is on its way, once that its connection carries it (its
// first bytes went out, or it went out whole), and once that it went out whole (or the answer
// began); each implies those before it.
void reportPhases(QNetworkReply *reply, HttpPhaseListener onPhase)
{
    if (!onPhase)
        return;
    struct Reported {
        HttpPhaseListener listener;
        bool connecting = false;
        bool sending = false;
        bool receiving = false;
    };
    const auto reported = std::make_shared<Reported>(Reported{.listener = std::move(onPhase)});
    const auto connecting = [reported] {
        if (!std::exchange(reported->connecting, true))
            reported->listener(HttpPhase::connecting);
    };
    const auto sending = [reported, connecting] {
        connecting();
        if (!std::exchange(reported->sending, true))
            reported->listener(HttpPhase::sending);
    };
    const auto receiving = [reported, sending] {
        sending();
        if (!std::exchange(reported->receiving, true))
            reported->listener(HttpPhase::receiving);
    };
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, reply, connecting);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [sending](qint64 sent, qint64) {
        if (sent > 0)
            sending();
    });
    QObject::connect(reply, &QNetworkReply::requestSent, reply, receiving);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, receiving);
}

} // namespace

HttpTransport::HttpTransport(HttpTransportLimits limits)
    : m_network(new QNetworkAccessManager(QCoreApplication::instance())), m_limits(limits)
{
}

HttpTransport::~HttpTransport()
{
    delete m_network.data();
}

QCoro::Task<HttpResponse> HttpTransport::send(HttpRequest request, HttpPhaseListener onPhase)
{
    if (!m_network)
        throw NetworkError(QString::fromUtf8("The network is no longer available"));
    QPointer<QNetworkReply> reply = startReply(*m_network, request);
    reportPhases(reply.data(), std::move(onPhase));
    const auto watch = std::make_unique<ReplyWatch>(reply.data(), m_limits, request);
    co_await finishedOrGone(reply.data());
    if (!reply)
        throw NetworkError(QString::fromUtf8("The request was abandoned"));
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(reply.data(),
                                                                          [](QNetworkReply *r) { r->deleteLater(); });
    if (const char *reason = watch->abortReason())
        throw NetworkError(QString::fromUtf8(reason));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw NetworkError(failureOf(*reply, request));
    co_return HttpResponse{.statusCode = status.toInt(),
                           .body = reply->readAll(),
                           .contentType = QString::fromLatin1(reply->rawHeader("Content-Type"))};
}

} // namespace oz
