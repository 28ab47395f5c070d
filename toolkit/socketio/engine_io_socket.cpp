/*
 * Runs one Engine.IO connection over a QWebSocket, where the first character of a text frame is
 * the packet type and the rest its payload. open() starts a timer that the handshake must beat;
 * the handshake then sets m_open and starts the heartbeat timer, which each ping restarts.
 * Timeouts, malformed frames, a close packet and a disconnect lead to fail(), and m_finished lets
 * it emit closed() at most once. closeAndDelete() sets the same flag to end without that signal,
 * after which the object deletes itself.
 */
#include "toolkit/socketio/engine_io_socket.h"

#include "toolkit/json/json_document.h"

#include <limits>

#include "toolkit/json/json.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QWebSocket>

namespace tk {

Q_LOGGING_CATEGORY(lcEngineIo, "ozmira.socketio.engine")

namespace {

// The values are the characters on the wire: the frame "4hello" is a Message with the payload
// "hello".
enum PacketType : char { Open = '0', Close = '1', Ping = '2', Pong = '3', Message = '4', Upgrade = '5', Noop = '6' };

// Ends a socket that outlives its owner's interest once it has closed, or after this long.
constexpr std::chrono::seconds kCloseGrace{2};

} // namespace

EngineIoSocket::EngineIoSocket(QUrl url, std::chrono::milliseconds openTimeout, QObject *parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this))
    , m_openTimer(new QTimer(this))
    , m_heartbeatTimer(new QTimer(this))
{
    m_openTimer->setSingleShot(true);
    m_openTimer->setInterval(openTimeout);
    m_heartbeatTimer->setSingleShot(true);
    QObject::connect(m_openTimer, &QTimer::timeout, this, [this] { fail(QStringLiteral("timeout")); });
    QObject::connect(m_heartbeatTimer, &QTimer::timeout, this, [this] { fail(QStringLiteral("ping timeout")); });
    QObject::connect(m_socket, &QWebSocket::textMessageReceived, this, &EngineIoSocket::onTextMessage);
    QObject::connect(m_socket, &QWebSocket::binaryMessageReceived, this, [](const QByteArray &) {
        qCWarning(lcEngineIo) << "binary message ignored: binary attachments are not supported";
    });
    // Only notes the error: onDisconnected() uses the flag to choose the reason, and fail() to add
    // a description.
    QObject::connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](QAbstractSocket::SocketError) { m_socketError = true; });
    QObject::connect(m_socket, &QWebSocket::disconnected, this, &EngineIoSocket::onDisconnected);
}

EngineIoSocket::~EngineIoSocket() = default;

void EngineIoSocket::open()
{
    // Started before connecting, so one limit covers the connection and the handshake together.
    m_openTimer->start();
    m_socket->open(m_url);
}

void EngineIoSocket::send(const std::string &message)
{
    // Nothing is queued: a message sent before the handshake or after a failure is dropped.
    if (!m_open)
        return;
    m_socket->sendTextMessage(QLatin1Char(Message) + QString::fromStdString(message));
}

void EngineIoSocket::closeAndDelete()
{
    m_finished = true;
    m_openTimer->stop();
    m_heartbeatTimer->stop();
    // Cut before close(), so that the disconnect it causes no longer reaches onDisconnected() but
    // only the deletion connected below.
    QObject::disconnect(m_socket, nullptr, this, nullptr);
    // Without a connection there is no disconnect to wait for.
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        deleteLater();
        return;
    }
    QObject::connect(m_socket, &QWebSocket::disconnected, this, &QObject::deleteLater);
    // Covers a peer that never completes the close. Whichever comes first deletes the object, and
    // a repeated deleteLater() does no harm.
    QTimer::singleShot(kCloseGrace, this, &QObject::deleteLater);
    m_socket->close();
}

void EngineIoSocket::onTextMessage(const QString &text)
{
    if (m_finished)
        return;
    // front() and sliced(1) below need at least one character.
    if (text.isEmpty()) {
        fail(QStringLiteral("parse error"));
        return;
    }
    // Straight from the frame's text to UTF-8, without a copy of the text in between.
    const QByteArray payload = QStringView(text).sliced(1).toUtf8();
    // toLatin1() gives 0 for a character outside Latin-1, which matches no case and so ends as a
    // parse error.
    switch (text.front().toLatin1()) {
    case Open:
        onHandshake(payload);
        return;
    case Ping:
        // Leaving the switch reaches the parse error at the end, so a ping before the handshake
        // ends the connection.
        if (!m_open)
            break;
        m_socket->sendTextMessage(QString(QLatin1Char(Pong)));
        // Restarts the full limit: with 45000 ms, a ping at 25000 ms moves the deadline to 70000
        // ms.
        m_heartbeatTimer->start(m_heartbeatLimit);
        return;
    case Message:
        if (!m_open)
            break;
        emit messageReceived(payload);
        return;
    case Close:
        fail(QStringLiteral("transport close"));
        return;
    // Accepted without effect; they do not extend the heartbeat either.
    case Pong:
    case Upgrade:
    case Noop:
        return;
    default:
        break;
    }
    fail(QStringLiteral("parse error"));
}

std::optional<std::chrono::milliseconds> EngineIoSocket::heartbeatLimitOf(const QByteArray &handshake)
{
    try {
        const JsonNode root = JsonDocument::parse(std::string_view(handshake.constData(), std::size_t(handshake.size())))->root();
        if (!root.isObject())
            return std::nullopt;
        const std::optional<JsonNode> interval = root.find("pingInterval");
        const std::optional<JsonNode> timeout = root.find("pingTimeout");
        // Empty for a missing, non-integer or negative value, and one empty value is enough to
        // refuse the handshake.
        const auto milliseconds = [](const std::optional<JsonNode> &node) -> std::optional<quint64> {
            if (!node || !node->isInteger())
                return std::nullopt;
            if (node->kind() == JsonKind::unsignedInteger)
                return node->unsignedValue();
            if (node->integerValue() < 0)
                return std::nullopt;
            return quint64(node->integerValue());
        };
        const std::optional<quint64> every = milliseconds(interval);
        const std::optional<quint64> allowed = milliseconds(timeout);
        if (!every || !allowed)
            return std::nullopt;
        // The server pings every interval and allows the timeout for the answer; hearing nothing
        // for both together means it is gone. Any sum the server sends is held to what the
        // timer can count, rather than wrapping to a few milliseconds.
        quint64 sum = 0;
        // 25000 and 20000 give 45000 ms; a sum above 2147483647, or one that overflows 64 bits,
        // becomes 2147483647.
        if (__builtin_add_overflow(*every, *allowed, &sum) || sum > quint64(std::numeric_limits<int>::max()))
            sum = quint64(std::numeric_limits<int>::max());
        return std::chrono::milliseconds(qint64(sum));
    } catch (const JsonParseError &) {
        return std::nullopt;
    }
}

void EngineIoSocket::onHandshake(const QByteArray &payload)
{
    const std::optional<std::chrono::milliseconds> limit = heartbeatLimitOf(payload);
    // A second handshake on an open connection is refused like an unreadable one.
    if (m_open || !limit) {
        fail(QStringLiteral("parse error"));
        return;
    }
    m_heartbeatLimit = *limit;
    m_open = true;
    m_openTimer->stop();
    m_heartbeatTimer->start(m_heartbeatLimit);
    // Emitted once the state and timers are set, so a slot can call send() right away.
    emit opened();
}

void EngineIoSocket::onDisconnected()
{
    // QWebSocket reports a close by the remote host as an error too, so that one is told apart and
    // counts as a plain close.
    fail(m_socketError && m_socket->error() != QAbstractSocket::RemoteHostClosedError
             ? QStringLiteral("transport error")
             : QStringLiteral("transport close"));
}

void EngineIoSocket::fail(const QString &reason)
{
    if (m_finished)
        return;
    // Set before abort() and closed(), so nothing they trigger can end the connection a second
    // time.
    m_finished = true;
    m_open = false;
    m_openTimer->stop();
    m_heartbeatTimer->stop();
    // Read before abort() changes the socket's state.
    const QString description = m_socketError ? m_socket->errorString() : QString();
    QObject::disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
    // Comes last, with no member touched afterwards, so a slot may call closeAndDelete().
    emit closed(reason, description);
}

} // namespace tk
