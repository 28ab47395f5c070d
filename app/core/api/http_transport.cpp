#include "core/api/http_transport.h"

#include "core/api/http_abort.h"
#include "core/api/network_error.h"
#include "core/api/network_thread.h"
#include "core/api/send_once_body.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/completer.h>
#include <toolkit/async/scheduled_call.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <atomic>
#include <functional>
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

// What came of an exchange, taken on the network thread as it finished.
struct ReplyOutcome {
    bool gone = false; // deleted with its access manager before it finished
    QVariant status;
    QByteArray contentType;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    QByteArray body;
};

ReplyOutcome outcomeOf(QNetworkReply &reply)
{
    return {.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute),
            .contentType = reply.rawHeader("Content-Type"),
            .error = reply.error(),
            .errorString = reply.errorString(),
            // An aborted reply is closed and has nothing to read.
            .body = reply.isOpen() ? reply.readAll() : QByteArray()};
}

// Why a reply failed that got no answer. A request that changes data and lost its connection
// once on its way may have been carried out: Qt would have sent it again, which its body
// refuses, so the caller hears that the outcome is unknown.
QString failureOf(const ReplyOutcome &outcome, const HttpRequest &request)
{
    const bool connectionLost = outcome.error == QNetworkReply::ContentReSendError
        || outcome.error == QNetworkReply::RemoteHostClosedError;
    if (connectionLost && changesData(request.method))
        return QString::fromUtf8(HttpTransport::kOutcomeUnknown);
    return outcome.errorString;
}

// How far an exchange got, as the GUI thread hears it.
struct ReplyNews {
    int reached = -1; // the furthest HttpPhase reached, as its number; -1 before the first
    qint64 received = 0;
    qint64 announced = -1;
};

// Aborts a reply that stays silent too long, outlasts the request's time limit, grows too large
// or is stopped by its caller. The limits count from when the request is on its way: Qt starts
// connecting for it, or writes it on a connection it reuses. The time runs on tk::Clock, so that
// tests can move it.
class ReplyWatch final
{
public:
    ReplyWatch(HttpTransportLimits limits, const HttpRequest &request, std::function<void()> abortReply)
        : m_clock(tk::Clock::current()), m_silenceLimit(limits.silence)
        , m_timeLimit(request.timeLimit.value_or(limits.time)), m_abort(request.abort)
        , m_abortReply(std::move(abortReply))
    {
        armSilence();
        if (m_abort)
            m_abort->whenAborted([this] { stop(HttpTransport::kStopped); });
    }
    ~ReplyWatch()
    {
        if (m_abort)
            m_abort->whenAborted({});
    }
    ReplyWatch(const ReplyWatch &) = delete;
    ReplyWatch &operator=(const ReplyWatch &) = delete;

    // Every word from the reply is a sign of life, unless it tells of more than the cap.
    void heard(const ReplyNews &news)
    {
        if (news.received > HttpTransport::kMaxReplyBytes || news.announced > HttpTransport::kMaxReplyBytes)
            stop(HttpTransport::kReplyTooLarge);
        else
            onSignOfLife();
    }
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
        m_abortReply();
    }

    tk::Clock &m_clock;
    std::chrono::milliseconds m_silenceLimit;
    std::chrono::milliseconds m_timeLimit;
    std::shared_ptr<HttpAbort> m_abort;
    std::function<void()> m_abortReply;
    tk::ScheduledCall m_silence;
    tk::ScheduledCall m_total;
    const char *m_reason = nullptr;
    bool m_onItsWay = false;
};

// Tells `onPhase` once that the request is on its way, once that its connection carries it (its
// first bytes went out, or it went out whole), and once that it went out whole (or the answer
// began); each implies those before it.
class PhaseReport final
{
public:
    explicit PhaseReport(HttpPhaseListener onPhase) : m_listener(std::move(onPhase)) {}

    void reached(int phase)
    {
        if (!m_listener)
            return;
        for (int next = m_reported + 1; next <= phase; m_reported = next++)
            m_listener(HttpPhase(next));
    }

private:
    HttpPhaseListener m_listener;
    int m_reported = -1;
};

// The GUI thread's side of one exchange: its limits, its phases and, once it finished, its outcome.
struct ExchangeOnGui {
    ExchangeOnGui(HttpTransportLimits limits, const HttpRequest &request, HttpPhaseListener onPhase,
                  std::function<void()> abortReply)
        : watch(limits, request, std::move(abortReply)), phases(std::move(onPhase))
    {
    }
    void heard(const ReplyNews &news)
    {
        phases.reached(news.reached);
        watch.heard(news);
    }

    ReplyWatch watch;
    PhaseReport phases;
    // Kept here rather than in the future, which would share the body with the response.
    std::optional<ReplyOutcome> outcome;
    tk::Completer<void> finished;
};

// The network thread's side of one exchange. What it hears from the reply it gathers here and
// tells the GUI thread once for all it heard since that side last looked: a large reply reports
// its progress thousands of times.
class ExchangeOnWire final : public std::enable_shared_from_this<ExchangeOnWire>
{
public:
    explicit ExchangeOnWire(NetworkThread &thread) : m_thread(thread) {}

    // Before the exchange goes to the network thread.
    void tellTo(std::weak_ptr<ExchangeOnGui> gui) { m_gui = std::move(gui); }

    // On the network thread only, as is every member below but the atomics.
    void start(QNetworkAccessManager *network, const HttpRequest &request)
    {
        if (!network) {
            settle(ReplyOutcome{.gone = true});
            return;
        }
        // Stopped before it went out: the GUI thread knows why.
        if (m_aborted) {
            settle(ReplyOutcome{});
            return;
        }
        QNetworkReply *reply = startReply(*network, request);
        m_reply = reply;
        QObject::connect(reply, &QNetworkReply::socketStartedConnecting, reply, [this] { reach(HttpPhase::connecting); });
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [this](qint64 sent, qint64) {
            if (sent > 0)
                reach(HttpPhase::sending);
            else
                tell();
        });
        QObject::connect(reply, &QNetworkReply::requestSent, reply, [this] { reach(HttpPhase::receiving); });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] { reach(HttpPhase::receiving); });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64 done, qint64 total) {
            m_received = done;
            m_announced = total;
            tell();
            // Stopped here rather than when the GUI thread hears of it, which may be busy while
            // the bytes keep coming; the news told above gives it the reason first.
            if (done > HttpTransport::kMaxReplyBytes || total > HttpTransport::kMaxReplyBytes)
                abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            settle(outcomeOf(*reply));
            reply->deleteLater();
        });
        // The connections above hold no reference: the reply's own ends with it.
        QObject::connect(reply, &QObject::destroyed, [self = shared_from_this()] { self->settle(ReplyOutcome{.gone = true}); });
    }
    void abort()
    {
        m_aborted = true;
        if (m_reply)
            m_reply->abort();
    }

private:
    void reach(HttpPhase phase)
    {
        m_reached.store(std::max(m_reached.load(), int(phase)));
        tell();
    }
    void tell()
    {
        if (m_told.exchange(true))
            return;
        m_thread.postBack([self = shared_from_this()] {
            self->m_told = false;
            const ReplyNews news{.reached = self->m_reached,
                                 .received = self->m_received,
                                 .announced = self->m_announced};
            if (const auto gui = self->m_gui.lock())
                gui->heard(news);
        });
    }
    void settle(ReplyOutcome outcome)
    {
        if (std::exchange(m_settled, true))
            return;
        m_thread.postBack([gui = m_gui, outcome = std::move(outcome)]() mutable {
            if (const auto side = gui.lock()) {
                side->outcome = std::move(outcome);
                side->finished.complete();
            }
        });
    }

    NetworkThread &m_thread;
    std::weak_ptr<ExchangeOnGui> m_gui;
    QPointer<QNetworkReply> m_reply;
    bool m_aborted = false;
    bool m_settled = false;
    std::atomic<bool> m_told = false;
    std::atomic<int> m_reached = -1;
    std::atomic<qint64> m_received = 0;
    std::atomic<qint64> m_announced = -1;
};

} // namespace

HttpTransport::HttpTransport(HttpTransportLimits limits)
    : m_thread(NetworkThread::instance()), m_network(std::make_shared<QPointer<QNetworkAccessManager>>())
    , m_limits(limits)
{
    if (m_thread)
        m_thread->post([network = m_network, home = m_thread->home()] { *network = new QNetworkAccessManager(home); });
}

HttpTransport::~HttpTransport()
{
    // Its replies go with it, and their senders hear that they were abandoned.
    if (m_thread)
        m_thread->post([network = m_network] { delete network->data(); });
}

QCoro::Task<HttpResponse> HttpTransport::send(HttpRequest request, HttpPhaseListener onPhase)
{
    if (!m_thread)
        throw NetworkError(QString::fromUtf8("The network is no longer available"));
    NetworkThread &thread = *m_thread;
    // The caller's stop stays on this thread: the network thread gets the request as it goes out.
    HttpRequest onWire = request;
    onWire.abort.reset();
    const auto wire = std::make_shared<ExchangeOnWire>(thread);
    const auto gui = std::make_shared<ExchangeOnGui>(m_limits, request, std::move(onPhase),
                                                     [thread = m_thread, wire] {
                                                         if (thread)
                                                             thread->post([wire] { wire->abort(); });
                                                     });
    wire->tellTo(gui);
    thread.post([wire, network = m_network, onWire = std::move(onWire)] { wire->start(network->data(), onWire); });
    const tk::Future<void> finished = gui->finished.future();
    co_await finished;
    ReplyOutcome &outcome = *gui->outcome;
    if (outcome.gone)
        throw NetworkError(QString::fromUtf8("The request was abandoned"));
    if (const char *reason = gui->watch.abortReason())
        throw NetworkError(QString::fromUtf8(reason));
    if (!outcome.status.isValid())
        throw NetworkError(failureOf(outcome, request));
    co_return HttpResponse{.statusCode = outcome.status.toInt(),
                           .body = std::move(outcome.body),
                           .contentType = QString::fromLatin1(outcome.contentType)};
}

} // namespace oz
