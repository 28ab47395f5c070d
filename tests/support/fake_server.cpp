/*
 * Listens on a loopback port, cuts complete HTTP requests out of each connection's bytes, and
 * records and answers them. Data runs from onNewConnection to onReadyRead, which keeps unfinished
 * bytes on the socket itself, then through takeRequest to answer, which asks replyFor for the
 * script's choice and sends it at once, later, on release or not at all. Connections share one
 * record, one route list and one reply queue, so the order in which requests complete decides who
 * gets which queued reply. It all runs from signals and timers, so a test has to run the event
 * loop for anything to arrive.
 */
#include "tests/support/fake_server.h"

#include "tests/support/wait_for.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

namespace oz::test {

namespace {

// The view's size is 4, without the terminating null, so a marker found at 40 puts the body at 44.
constexpr QByteArrayView kHeaderEnd = "\r\n\r\n";

// A code not listed still makes a well-formed status line: 418 is sent as "418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Parses one complete request from the front of `buffer`, removing it; nothing when the
// request has not fully arrived yet.
std::optional<RecordedRequest> takeRequest(QByteArray &buffer)
{
    // Until the whole request is here the buffer stays untouched, so the caller can try again with
    // the same bytes and those that follow.
    const qsizetype headerEnd = buffer.indexOf(kHeaderEnd);
    if (headerEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return at each line's end; the trimming below
    // takes it off.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    RecordedRequest request;
    const QList<QByteArray> start = lines.first().trimmed().split(' ');
    if (start.size() < 2)
        return std::nullopt;
    request.method = start[0];
    const QByteArray target = start[1];
    // Only the first question mark divides: "/a?x=1?2" gives the path "/a" and the query "x=1?2".
    // Percent escapes stay as sent, so a route must spell them the same way.
    const qsizetype questionMark = target.indexOf('?');
    request.path = QString::fromUtf8(questionMark < 0 ? target : target.left(questionMark));
    if (questionMark >= 0)
        request.query = QString::fromUtf8(target.mid(questionMark + 1));
    // The body is measured by Content-Length alone; a request without that header is taken to have
    // an empty body.
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
    }
    const qsizetype bodyStart = headerEnd + kHeaderEnd.size();
    // With the body starting at 60 and 100 bytes declared, a buffer of 130 holds only 70 of them,
    // so the request waits.
    if (buffer.size() - bodyStart < contentLength)
        return std::nullopt;
    request.body = buffer.mid(bodyStart, contentLength);
    // Bytes past the body belong to the next request on the same connection and stay for the
    // caller's next round.
    buffer.remove(0, bodyStart + contentLength);
    return request;
}

} // namespace

std::optional<QByteArray> RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

// Port 0 lets the system pick a free port, so several servers can run side by side. Without a
// listening socket no test could go on, hence the fatal exit.
FakeServer::FakeServer(QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this))
{
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qFatal("FakeServer: cannot listen on 127.0.0.1: %s", qPrintable(m_server->errorString()));
    connect(m_server, &QTcpServer::newConnection, this, &FakeServer::onNewConnection);
}

// The server is a child of this object and accepted sockets are children of the server, so Qt's
// ownership closes and deletes them all.
FakeServer::~FakeServer() = default;

QUrl FakeServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

quint16 FakeServer::port() const
{
    return m_server->serverPort();
}

// The handler keeps its own copy of the reply and gives it to every matching request, unlike a
// queued reply, which is used up once.
void FakeServer::route(const QByteArray &method, const QString &path, ScriptedReply reply)
{
    route(method, path, [reply](const RecordedRequest &) { return reply; });
}

void FakeServer::route(const QByteArray &method, const QString &path, Handler handler)
{
    // The key must be built exactly as in replyFor, for example "GET /items"; the comparison minds
    // case.
    QByteArray key = method + ' ' + path.toUtf8();
    for (auto &[routeKey, routed] : m_routes) {
        if (routeKey == key) {
            routed = std::move(handler);
            return;
        }
    }
    m_routes.append({std::move(key), std::move(handler)});
}

void FakeServer::enqueue(ScriptedReply reply)
{
    m_queue.append(std::move(reply));
}

void FakeServer::setFallback(Handler handler)
{
    m_fallback = std::move(handler);
}

// The count is a total since the server was made, not since this call. Round-trip requests are not
// part of it.
bool FakeServer::waitForRequests(int count, std::chrono::milliseconds timeout)
{
    return oz::test::waitUntil([&] { return requestCount() >= count; }, int(timeout.count()));
}

void FakeServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void FakeServer::onReadyRead(QTcpSocket *socket)
{
    // A request may arrive in several reads and one read may hold several requests, so what the
    // last read left over goes in front of the new bytes.
    QByteArray buffer = socket->property("ozBuffer").toByteArray() + socket->readAll();
    while (auto request = takeRequest(buffer)) {
        // Recording and signalling come before answering, so a directly connected slot can still
        // script the reply to this very request.
        if (request->path != kRoundTripPath) {
            m_requests.append(*request);
            emit requestReceived(*request);
        }
        answer(socket, *request);
    }
    socket->setProperty("ozBuffer", buffer);
}

ScriptedReply FakeServer::replyFor(const RecordedRequest &request)
{
    // Comes before the routes, the queue and the fallback, so a round trip neither uses up a
    // queued reply nor depends on the script.
    if (request.path == kRoundTripPath)
        return ScriptedReply::json(200, "{}");
    const QByteArray key = request.method + ' ' + request.path.toUtf8();
    for (const auto &[routeKey, handler] : m_routes) {
        if (routeKey == key)
            return handler(request);
    }
    if (!m_queue.isEmpty())
        return m_queue.takeFirst();
    if (m_fallback)
        return m_fallback(request);
    return ScriptedReply::json(404, R"({"message":"no scripted reply"})");
}

void FakeServer::answer(QTcpSocket *socket, const RecordedRequest &request)
{
    // The reply is chosen even if it is never sent, so a silent or held entry still leaves the
    // queue. Silence is tested first and wins over holding.
    const ScriptedReply reply = replyFor(request);
    if (reply.neverAnswer)
        return;
    if (reply.held) {
        m_held.append({socket, reply});
        return;
    }
    // The socket is the timer's context, so a connection deleted meanwhile cancels its reply. A
    // held reply does not come this way: its delay is ignored on release.
    if (reply.delay.count() > 0)
        QTimer::singleShot(reply.delay, socket, [guard = QPointer(socket), reply] { send(guard, reply); });
    else
        send(socket, reply);
}

void FakeServer::releaseHeld()
{
    // The list is emptied before sending starts, so a reply held back during the loop waits for
    // the next release.
    for (const auto &[socket, reply] : std::exchange(m_held, {}))
        send(socket, reply);
}

void FakeServer::send(const QPointer<QTcpSocket> &socket, const ScriptedReply &reply)
{
    // The client of a delayed or held reply may have gone; the guarded pointer is then null.
    if (!socket)
        return;
    if (reply.dropConnection) {
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    // Tested before the trickle, so a reply with both set goes out whole. disconnectFromHost lets
    // the written bytes leave before it closes, where abort would discard them.
    if (reply.undeclaredLength) {
        out += "Connection: close\r\n\r\n" + reply.body;
        socket->write(out);
        socket->disconnectFromHost();
        return;
    }
    // A trickled body also declares its full length, so the client knows that more is to come.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    if (reply.trickleEvery.count() > 0) {
        socket->write(out);
        socket->flush();
        auto *drip = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        // The timer is a child of the socket and ends with it. The position is shared through a
        // pointer because the lambda cannot change its own captures. A 3-byte body every 10 ms
        // sends at about 10, 20 and 30 ms, and the tick at 40 stops the timer.
        QObject::connect(drip, &QTimer::timeout, socket, [guard = socket, drip, sent, body = reply.body] {
            if (*sent >= body.size()) {
                drip->stop();
                return;
            }
            guard->write(body.mid((*sent)++, 1));
            guard->flush();
        });
        drip->start(reply.trickleEvery);
        return;
    }
    socket->write(out + reply.body);
    socket->flush();
}

} // namespace oz::test
