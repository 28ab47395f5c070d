#pragma once
// A real HTTP/1.1 server on 127.0.0.1 and a free port, in the test's own process. It records
// every request exactly as it arrived on the wire (header order and spelling kept) and answers
// with whatever the test scripted: a status, headers and body, after a delay, or by dropping
// the connection without a reply.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace oz::test {

struct RecordedRequest {
    QByteArray method;
    QString path;                                 // without the query
    QString query;                                // raw, without the '?'
    QList<QPair<QByteArray, QByteArray>> headers; // in wire order, names as sent
    QByteArray body;

    // The first header of that name, compared without regard to case.
    [[nodiscard]] std::optional<QByteArray> header(const QByteArray &name) const;
    [[nodiscard]] bool hasHeader(const QByteArray &name) const { return header(name).has_value(); }
};

struct ScriptedReply {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers = {{"Content-Type", "application/json"}};
    std::chrono::milliseconds delay{0};
    bool dropConnection = false; // close the socket instead of answering
    bool neverAnswer = false;    // keep the connection open and silent
    bool undeclaredLength = false; // no Content-Length: the body ends when the connection closes
    // Above zero: the headers at once, then the body one byte at a time, this far apart.
    std::chrono::milliseconds trickleEvery{0};
    bool held = false; // kept back until the test calls FakeServer::releaseHeld()

    static ScriptedReply json(int status, QByteArray body) { return {.status = status, .body = std::move(body)}; }
    static ScriptedReply dropped() { return {.dropConnection = true}; }
    static ScriptedReply silent() { return {.neverAnswer = true}; }
    // `reply`, sent only when the test releases it: a test decides the order replies arrive in.
    static ScriptedReply heldBack(ScriptedReply reply)
    {
        reply.held = true;
        return reply;
    }
    // A 200 whose `size` bytes of body come one at a time, `every` apart.
    static ScriptedReply trickle(std::chrono::milliseconds every, qsizetype size = 100000)
    {
        return {.body = QByteArray(size, ' '), .trickleEvery = every};
    }
};

class FakeServer final : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<ScriptedReply(const RecordedRequest &)>;

    // A request to this path is answered at once and left off the record: a test sends one
    // after what it watches, and once it is answered, whatever was sent before it has arrived.
    static inline const QString kRoundTripPath = QStringLiteral("/.round-trip");

    explicit FakeServer(QObject *parent = nullptr);
    ~FakeServer() override;

    // Base URL "http://127.0.0.1:<port>" without a trailing slash.
    [[nodiscard]] QUrl baseUrl() const;
    [[nodiscard]] quint16 port() const;

    // Replies are taken first from the route for "METHOD /path" (query ignored), then from the
    // queue, then from the fallback handler, and otherwise 404. Routing a "METHOD /path" again
    // replaces its handler, so a test can script what its fixture routed.
    void route(const QByteArray &method, const QString &path, ScriptedReply reply);
    void route(const QByteArray &method, const QString &path, Handler handler);
    void enqueue(ScriptedReply reply);
    void setFallback(Handler handler);

    [[nodiscard]] const QList<RecordedRequest> &requests() const { return m_requests; }
    [[nodiscard]] int requestCount() const { return int(m_requests.size()); }
    // Waits, running the event loop, until at least `count` requests arrived.
    bool waitForRequests(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The replies held back so far, not yet released.
    [[nodiscard]] int heldCount() const { return int(m_held.size()); }
    // Sends every reply held back, in the order their requests came.
    void releaseHeld();

signals:
    void requestReceived(const oz::test::RecordedRequest &request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const RecordedRequest &request);
    static void send(const QPointer<QTcpSocket> &socket, const ScriptedReply &reply);
    [[nodiscard]] ScriptedReply replyFor(const RecordedRequest &request);

    QTcpServer *m_server;
    QList<RecordedRequest> m_requests;
    QList<QPair<QByteArray, Handler>> m_routes;
    QList<ScriptedReply> m_queue;
    QList<QPair<QPointer<QTcpSocket>, ScriptedReply>> m_held;
    Handler m_fallback;
};

} // namespace oz::test
