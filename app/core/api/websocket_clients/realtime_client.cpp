/*
 * Keeps one Socket.IO connection and turns its events into status, error and reconnect signals and
 * into calls of the registered handlers. connect() obtains the token, then openSocket() replaces
 * any earlier socket, wires the handlers and connects. Subscribed ids survive a lost connection
 * and are sent again on the server's "connected"; disconnect() forgets them. Once m_disposed is
 * set, these signals are withheld.
 */
#include "core/api/websocket_clients/realtime_client.h"

#include "core/api/websocket_clients/web_socket_state_error.h"
#include "core/wire/json_value.h"

#include <toolkit/socketio/socket_io_client.h>

#include <QtCore/QDebug>
#include <QtCore/QUrl>

#include <algorithm>
#include <span>
#include <utility>

namespace oz {

namespace {

// The payload of an event: its first argument, null when it has none.
const tk::JsonNode &payloadOf(std::span<const tk::JsonNode> arguments)
{
    // Static, because the function returns a reference to it.
    static const tk::JsonNode none(tk::Json{});
    return arguments.empty() ? none : arguments.front();
}

// The text form of the payload's key; none when the key is absent or null.
std::optional<QString> keyText(const tk::JsonNode &payload, const char *key)
{
    // JSON null counts as absent, so the callers' fallback texts cover both.
    const std::optional<tk::JsonNode> found = payload.find(key);
    if (!found || found->isNull())
        return std::nullopt;
    return jsonTextForm(*found);
}

} // namespace

RealtimeClient::RealtimeClient(Setup setup, QString baseUrl, TokenSource token, tk::SocketIoOptions options,
                               QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_baseUrl(std::move(baseUrl))
    , m_tokenSource(std::move(token))
    , m_options(std::move(options))
{
}

RealtimeClient::~RealtimeClient()
{
    // Set before the socket is dropped, so that a handler run by the disconnect emits nothing from
    // an object being destroyed.
    m_disposed = true;
    dropSocket();
}

QCoro::Task<> RealtimeClient::connect()
{
    // A socket that exists but is not connected is not waited for: openSocket() replaces it.
    if (m_socket && m_socket->isConnected())
        co_return;
    updateStatus(ConnectionStatus::connecting);
    // The client may be deleted while the token is awaited; after that, members are touched only
    // if this pointer still holds.
    const QPointer<RealtimeClient> self(this);
    try {
        // Asked for once: later calls, even after disconnect(), reuse the kept token.
        if (!m_token) {
            const QString token = co_await m_tokenSource();
            if (!self)
                co_return;
            m_token = token;
        }
        openSocket();
    } catch (const std::exception &error) {
        if (self) {
            updateStatus(ConnectionStatus::error);
            publishError(QStringLiteral("Connection failed: ") + QString::fromUtf8(error.what()));
        }
        // The awaiting caller gets the failure too, besides the status and error signals.
        throw;
    }
}

void RealtimeClient::openSocket()
{
    // A socket left from an earlier attempt goes first: one connection per client.
    dropSocket();
    // A copy, since it is moved into the socket below and m_options must serve the next one.
    tk::SocketIoOptions options = m_options;
    options.auth = tk::Json{{"token", m_token->toStdString()}};
    // A server that ends the namespace (a graceful restart) is joined again like one that was
    // lost; one that refuses the connection is not.
    options.reconnectAfterServerDisconnect = true;
    m_socket = new tk::SocketIoClient(QUrl(m_baseUrl + m_setup.nsp), std::move(options), this);
    // Wired before connecting, so that no early event is missed.
    setupEventHandlers();
    m_socket->connect();
}

void RealtimeClient::dropSocket()
{
    if (!m_socket)
        return;
    tk::SocketIoClient *socket = m_socket;
    // Cleared before disconnect(), so a handler run by it finds no socket and cannot send on this
    // one.
    m_socket = nullptr;
    socket->disconnect();
    // Handlers may be running on this socket right now.
    socket->deleteLater();
}

void RealtimeClient::disconnect()
{
    dropSocket();
    // Only a deliberate disconnect drops the ids; the "disconnect" event leaves them for
    // resubscribing.
    m_subscribed.clear();
    updateStatus(ConnectionStatus::disconnected);
}

void RealtimeClient::dispose()
{
    // Comes before the flag, or the final disconnected status would not be emitted.
    disconnect();
    m_disposed = true;
}

void RealtimeClient::ensureConnected() const
{
    if (!m_socket || !m_socket->isConnected())
        throw WebSocketStateError();
}

void RealtimeClient::on(const QString &event, Handler handler)
{
    // Takes effect when the next socket is opened; an open one is not rewired.
    m_handlers.emplace_back(event, std::move(handler));
}

void RealtimeClient::emitEvent(const QString &event, tk::Json arguments)
{
    ensureConnected();
    m_socket->emitEvent(event, std::move(arguments));
}

void RealtimeClient::subscribe(const tk::Json &id, const QString &event)
{
    // Throws before the id is recorded, so a failed call leaves nothing to restore later.
    ensureConnected();
    // Subscribing "a" twice sends the event twice but stores one id, so a new connection sends it
    // once.
    if (std::find(m_subscribed.begin(), m_subscribed.end(), id) == m_subscribed.end())
        m_subscribed.push_back(id);
    m_socket->emitEvent(event, tk::Json::array({id}));
}

void RealtimeClient::unsubscribe(const tk::Json &id, const QString &event)
{
    // When this throws, the id stays recorded and is subscribed again on the next "connected".
    ensureConnected();
    std::erase(m_subscribed, id);
    m_socket->emitEvent(event, tk::Json::array({id}));
}

void RealtimeClient::publishError(const QString &text)
{
    if (!m_disposed)
        emit errors(text);
}

void RealtimeClient::updateStatus(ConnectionStatus status)
{
    // Stored even after dispose(); only the signal is withheld.
    m_status = status;
    if (!m_disposed)
        emit connectionStatus(status);
}

void RealtimeClient::setupEventHandlers()
{
    if (!m_socket)
        return;
    // Adapts a one-payload handler to the socket's callback: further arguments and the
    // acknowledgement are dropped.
    const auto handle = [this](const QString &event, Handler handler) {
        m_socket->onNodes(event, [handler = std::move(handler)](std::span<const tk::JsonNode> arguments,
                                                                const tk::SocketIoClient::Acknowledge &) {
            handler(payloadOf(arguments));
        });
    };
    // The socket's own notice, not the server's "connected": it is what says the connection is
    // back, whatever the server sends after it.
    m_socket->on(QStringLiteral("connect"), [this](const tk::Json &, const tk::SocketIoClient::Acknowledge &) {
        onSocketConnected();
    });
    handle(QStringLiteral("connected"), [this](const tk::JsonNode &payload) { onConnected(payload); });
    handle(QStringLiteral("connect_error"), [this](const tk::JsonNode &error) { onConnectError(error); });
    handle(QStringLiteral("disconnect"), [this](const tk::JsonNode &reason) {
        print(m_setup.disconnectedLine + jsonTextForm(reason));
        updateStatus(ConnectionStatus::disconnected);
    });
    handle(QStringLiteral("reconnect"), [this](const tk::JsonNode &attempts) { onReconnect(attempts); });
    // The handlers are copied, not moved, because the same table is wired to every later socket.
    for (const auto &[event, handler] : m_handlers)
        handle(event, handler);
    handle(QStringLiteral("error"), [this](const tk::JsonNode &payload) {
        publishError(keyText(payload, "message").value_or(QStringLiteral("Unknown error")));
    });
    handle(QStringLiteral("user:connected"), [](const tk::JsonNode &payload) {
        print(QStringLiteral("User connected: ") + keyText(payload, "userId").value_or(QStringLiteral("null")));
    });
    handle(QStringLiteral("user:disconnected"), [](const tk::JsonNode &payload) {
        print(QStringLiteral("User disconnected: ") + keyText(payload, "userId").value_or(QStringLiteral("null")));
    });
}

void RealtimeClient::onConnected(const tk::JsonNode &payload)
{
    print(m_setup.connectedLine + jsonTextForm(payload));
    // Makes the limit in onConnectError() count failures since the last success, not in total.
    m_errorCount = 0;
    updateStatus(ConnectionStatus::connected);
    // Loops over a copy, so a subscribe() or unsubscribe() made meanwhile cannot invalidate the
    // iteration.
    for (const tk::Json &id : std::vector<tk::Json>(m_subscribed)) {
        // Checked for each id, since a slot of the status signal may have dropped the socket.
        ensureConnected();
        m_socket->emitEvent(m_setup.subscribeEvent, tk::Json::array({id}));
    }
}

void RealtimeClient::onSocketConnected()
{
    // The exchange yields the old flag: the first connection only sets it, and each later one
    // emits, also after a deliberate disconnect().
    if (std::exchange(m_connectedBefore, true) && !m_disposed)
        emit reconnected();
}

void RealtimeClient::onConnectError(const tk::JsonNode &error)
{
    print(m_setup.connectErrorLine + jsonTextForm(error));
    ++m_errorCount;
    // Were the limit 5, failures 1 to 4 would report reconnecting, and the fifth and later ones an
    // error.
    if (m_errorCount < kAttemptLimit) {
        updateStatus(ConnectionStatus::reconnecting);
        return;
    }
    updateStatus(ConnectionStatus::error);
    publishError(QStringLiteral("Failed to connect after %1 attempts").arg(kAttemptLimit));
}

void RealtimeClient::onReconnect(const tk::JsonNode &attempts)
{
    print(m_setup.reconnectedLine + jsonTextForm(attempts) + QStringLiteral(" attempts"));
    // Sends no subscriptions; those wait for the server's "connected".
    m_errorCount = 0;
    updateStatus(ConnectionStatus::connected);
}

} // namespace oz
