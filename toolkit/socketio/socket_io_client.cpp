/*
 * Drives one namespace through Idle, Opening, Joining and Connected, with Waiting between
 * attempts. openEngine leads to startEngine, the engine's opened signal sends CONNECT, and the
 * server's CONNECT in reply makes the client Connected and releases the buffered events. Incoming
 * text is decoded, filtered by namespace, sorted by type in onPacket and handed to listeners
 * through dispatch. A lost connection goes through onEngineClosed, which may retry; a refusal goes
 * through onServerEnded, which does not. Listeners run in the middle of these steps, so state is
 * settled before a dispatch and checked again after it.
 */
#include "toolkit/socketio/socket_io_client.h"

#include "toolkit/socketio/engine_io_socket.h"
#include "toolkit/socketio/socket_io_frame.h"
#include "toolkit/socketio/socket_io_packet.h"
#include "toolkit/socketio/socket_io_url.h"
#include "toolkit/socketio/tls_backend_load.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tk {

Q_LOGGING_CATEGORY(lcSocketIo, "ozmira.socketio")

namespace {

const QString kConnect = QStringLiteral("connect");
const QString kConnectError = QStringLiteral("connect_error");
const QString kDisconnect = QStringLiteral("disconnect");
const QString kReconnect = QStringLiteral("reconnect");

bool isReserved(const QString &event)
{
    const std::array reserved{&kConnect, &kConnectError, &kDisconnect, &kReconnect};
    return std::any_of(reserved.begin(), reserved.end(), [&](const QString *name) { return *name == event; });
}

void requireList(const Json &arguments)
{
    if (!arguments.is_array())
        throw std::invalid_argument("Socket.IO arguments must be a JSON list");
}

// What a failed attempt reports: "timeout" when the handshake never came, else the
// transport's failure with the websocket's own words.
Json attemptError(const QString &reason, const QString &description)
{
    Json error{{"message", reason == QLatin1String("timeout") ? "timeout" : "websocket error"}};
    if (!description.isEmpty())
        error["description"] = description.toStdString();
    return error;
}

} // namespace

// The arguments of one event in the two forms listeners take, each made once, when a listener
// first asks for it: the nodes of the frame it came in, or the tree of an event the client
// reports itself.
class SocketIoClient::Arguments final
{
public:
    explicit Arguments(Json tree) : m_tree(std::move(tree)) {}
    // The entries of `list` after its first (the event's name); `list` outlives this.
    explicit Arguments(const JsonNode &list) : m_haveNodes(true)
    {
        // Decoding has already refused an empty event list, so the size is at least 1 and the
        // subtraction cannot wrap.
        m_nodes.reserve(list.size() - 1);
        for (auto entry = ++list.begin(); entry != list.end(); ++entry)
            m_nodes.push_back(*entry);
    }

    [[nodiscard]] const Json &tree()
    {
        if (!m_tree) {
            Json list = Json::array();
            for (const JsonNode &node : m_nodes)
                list.push_back(node.toJson());
            m_tree = std::move(list);
        }
        return *m_tree;
    }
    // Throws JsonParseError for a tree holding a text that is not UTF-8.
    [[nodiscard]] std::span<const JsonNode> nodes()
    {
        if (!m_haveNodes) {
            m_owner.emplace(*m_tree);
            for (const JsonNode entry : *m_owner)
                m_nodes.push_back(entry);
            // Set last: if reading the tree throws, the next listener that wants nodes tries
            // again.
            m_haveNodes = true;
        }
        return m_nodes;
    }

private:
    std::optional<Json> m_tree;
    std::optional<JsonNode> m_owner; // the tree read once as nodes
    std::vector<JsonNode> m_nodes;
    // Not the same as m_nodes being non-empty: an event that is only a name has no nodes, yet
    // counts as read and has no m_tree to read them from.
    bool m_haveNodes = false;
};

// The initialisers run in the order the members are declared, and that order matters: m_engineUrl
// reads options.path before options is moved away, and m_backoff takes its settings from
// m_options, which by then holds them.
SocketIoClient::SocketIoClient(const QUrl &url, SocketIoOptions options, QObject *parent)
    : QObject(parent)
    , m_namespace(socketIoNamespace(url))
    , m_engineUrl(engineIoUrl(url, options.path))
    , m_options(std::move(options))
    , m_backoff(m_options.reconnectionDelay, m_options.reconnectionDelayMax, m_options.randomizationFactor,
                m_options.random)
    , m_reconnectTimer(new QTimer(this))
{
    m_reconnectTimer->setSingleShot(true);
    QObject::connect(m_reconnectTimer, &QTimer::timeout, this, &SocketIoClient::openEngine);
}

SocketIoClient::~SocketIoClient()
{
    // Cuts the engine's signals first, so none can reach a client that is being taken apart.
    // Listeners hear no "disconnect".
    dropEngine();
}

void SocketIoClient::connect()
{
    // An active client is Idle only while the listeners of a lost connection run; a connect() from
    // one of them opens at once, and afterFailedAttempt then leaves it alone. While Waiting the
    // call does nothing, so it does not cut the delay short.
    if (m_active && m_state != State::Idle)
        return;
    m_active = true;
    m_backoff.reset();
    openEngine();
}

void SocketIoClient::disconnect()
{
    const bool wasConnected = m_state == State::Connected;
    // Must precede dropEngine: once m_engine is cleared, sendPacket drops what it is given.
    if (wasConnected)
        sendPacket({.type = SocketIoPacket::Type::Disconnect, .nsp = m_namespace});
    m_active = false;
    m_reconnectTimer->stop();
    dropEngine();
    m_state = State::Idle;
    m_backoff.reset();
    m_sendBuffer.clear();
    // Comes last, so that a listener that calls connect() starts from a client already Idle, with
    // its buffer and back-off cleared.
    if (wasConnected)
        dispatch(kDisconnect, Json::array({"io client disconnect"}));
}

void SocketIoClient::on(const QString &event, Listener listener)
{
    m_listeners.push_back({event, std::make_shared<const Listener>(std::move(listener)), {}});
}

void SocketIoClient::onNodes(const QString &event, NodeListener listener)
{
    m_listeners.push_back({event, {}, std::make_shared<const NodeListener>(std::move(listener))});
}

void SocketIoClient::emitEvent(const QString &event, Json arguments)
{
    requireList(arguments);
    if (isReserved(event))
        throw std::invalid_argument("reserved Socket.IO event name: " + event.toStdString());
    // The name travels as the first entry: "move" with [1, 2] becomes ["move", 1, 2], sent in the
    // namespace "/" as 2["move",1,2]. The insertion needs an array, hence requireList above.
    arguments.insert(arguments.begin(), event.toStdString());
    const SocketIoPacket packet{.type = SocketIoPacket::Type::Event, .nsp = m_namespace, .data = std::move(arguments)};
    if (m_state == State::Connected)
        sendPacket(packet);
    else
        m_sendBuffer.push_back(packet.encode());
}

void SocketIoClient::sendPacket(const SocketIoPacket &packet)
{
    if (m_engine)
        m_engine->send(packet.encode());
}

void SocketIoClient::openEngine()
{
    // Set before the wait for the backend, so that a further connect() sees an attempt under way
    // and returns.
    m_state = State::Opening;
    // The websocket comes once the TLS backend has loaded, so that making it never holds the
    // loop. Meanwhile the client may have been disconnected, or connected again and opened.
    afterTlsBackendLoads(this, [this] {
        // After connect(), disconnect(), connect() two of these calls can be pending: the first
        // starts the engine, the second finds m_engine set and does nothing.
        if (m_active && m_state == State::Opening && !m_engine)
            startEngine();
    });
}

void SocketIoClient::startEngine()
{
    auto *engine = new EngineIoSocket(m_engineUrl, m_options.timeout, this);
    m_engine = engine;
    QObject::connect(engine, &EngineIoSocket::opened, this, &SocketIoClient::onEngineOpened);
    QObject::connect(engine, &EngineIoSocket::messageReceived, this, &SocketIoClient::onEngineMessage);
    QObject::connect(engine, &EngineIoSocket::closed, this, &SocketIoClient::onEngineClosed);
    engine->open();
}

void SocketIoClient::dropEngine()
{
    if (!m_engine)
        return;
    // The old engine may outlive this call while it says goodbye; without its connections, a late
    // signal from it cannot be taken for one of its successor's.
    QObject::disconnect(m_engine, nullptr, this, nullptr);
    m_engine->closeAndDelete();
    m_engine = nullptr;
}

void SocketIoClient::onEngineOpened()
{
    m_state = State::Joining;
    sendPacket({.type = SocketIoPacket::Type::Connect, .nsp = m_namespace, .data = m_options.auth});
}

void SocketIoClient::onEngineMessage(const QByteArray &message)
{
    // Declared outside the try so that only decoding is guarded, not the handling of the packet.
    std::optional<SocketIoFrame> frame;
    try {
        frame = SocketIoFrame::decode(std::string_view(message.constData(), std::size_t(message.size())));
    } catch (const SocketIoParseError &error) {
        qCWarning(lcSocketIo) << "closing after a malformed packet:" << error.what();
        onEngineClosed(QStringLiteral("parse error"), QString::fromUtf8(error.what()));
        return;
    }
    // One client serves one namespace; packets for others are dropped without a word.
    if (frame->nsp == m_namespace)
        onPacket(*frame);
}

void SocketIoClient::onEngineClosed(const QString &reason, const QString &description)
{
    // The engine goes and the state turns Idle before listeners run, so that one of them can call
    // connect() and get a new engine. The former state decides what they hear: "disconnect" if the
    // namespace had been joined, else "connect_error".
    dropEngine();
    const State was = m_state;
    m_state = State::Idle;
    const bool alive = was == State::Connected
        ? dispatch(kDisconnect, Json::array({reason.toStdString()}))
        : dispatch(kConnectError, Json::array({attemptError(reason, description)}));
    // When a listener destroyed the client, no member may be touched any more.
    if (alive)
        afterFailedAttempt();
}

void SocketIoClient::afterFailedAttempt()
{
    // A listener may have disconnected or connected again meanwhile.
    if (!m_active || m_state != State::Idle)
        return;
    // attempts() counts the delays handed out, not the first try. With a limit of 2, failures find
    // 0, 1 and 2: the first two schedule a retry, the third gives up, making three tries in all.
    const bool attemptsLeft =
        !m_options.reconnectionAttempts || m_backoff.attempts() < *m_options.reconnectionAttempts;
    if (!m_options.reconnection || !attemptsLeft) {
        m_active = false;
        m_backoff.reset();
        return;
    }
    m_state = State::Waiting;
    m_reconnectTimer->start(m_backoff.nextDelay());
}

void SocketIoClient::onPacket(const SocketIoFrame &frame)
{
    using Type = SocketIoPacket::Type;
    switch (frame.type) {
    case Type::Connect:
        // A repeated CONNECT is ignored, so a session is counted and announced once.
        if (m_state == State::Joining)
            onConnectAccepted();
        return;
    case Type::ConnectError: {
        Json error = frame.data->toJson();
        // A refusal may be a bare text: "denied" becomes {"message": "denied"}, so listeners get
        // an object either way.
        if (!error.is_object())
            error = Json{{"message", std::move(error)}};
        onServerEnded(kConnectError, std::move(error));
        return;
    }
    case Type::Disconnect:
        if (m_state != State::Connected)
            return;
        // onEngineClosed keeps m_active and so goes on to the back-off; onServerEnded clears it,
        // and the client stays away until connect().
        if (m_options.reconnectAfterServerDisconnect)
            onEngineClosed(QStringLiteral("io server disconnect"), QString());
        else
            onServerEnded(kDisconnect, "io server disconnect");
        return;
    case Type::Event:
        if (m_state == State::Connected)
            onEvent(frame);
        return;
    case Type::Ack:
        // The client asks for no acknowledgement: one that comes is stray.
        return;
    case Type::BinaryEvent:
    case Type::BinaryAck:
        qCWarning(lcSocketIo) << "binary packet ignored: binary attachments are not supported";
        return;
    }
}

void SocketIoClient::onConnectAccepted()
{
    m_state = State::Connected;
    ++m_session;
    // Read before the reset below; it is 0 when the first try succeeded, and then no "reconnect"
    // follows.
    const int attempts = m_backoff.attempts();
    m_backoff.reset();
    // The buffer is emptied before the loop, and its events leave before the "connect" listeners
    // run, so what those emit comes after them.
    for (const std::string &packet : std::exchange(m_sendBuffer, {}))
        m_engine->send(packet);
    // A "connect" listener may have destroyed or disconnected the client; the order of the checks
    // keeps m_state from being read in a destroyed one.
    if (dispatch(kConnect, Json::array()) && attempts > 0 && m_state == State::Connected)
        dispatch(kReconnect, Json::array({attempts}));
}

void SocketIoClient::onEvent(const SocketIoFrame &frame)
{
    const JsonNode &list = *frame.data;
    const std::string_view name = (*list.begin()).textValue();
    const QString event = QString::fromUtf8(name.data(), qsizetype(name.size()));
    Arguments arguments(list);
    Acknowledge acknowledge;
    if (frame.id) {
        // A listener may keep this and reply much later, so it holds a guarded pointer and the
        // session number. An event received in session 1 and answered in session 2 gets no reply
        // on the wire. For id 7 in "/", the reply ["ok"] is sent as 37["ok"]. A reply that is not
        // a list throws, even when it would have been dropped.
        acknowledge = [self = QPointer<SocketIoClient>(this), session = m_session, id = *frame.id](Json reply) {
            requireList(reply);
            if (!self || self->m_session != session || !self->isConnected())
                return;
            self->sendPacket({.type = SocketIoPacket::Type::Ack, .nsp = self->m_namespace, .id = id, .data = std::move(reply)});
        };
    }
    dispatch(event, arguments, acknowledge);
}

void SocketIoClient::onServerEnded(const QString &event, Json argument)
{
    // The server has decided: refused or dismissed, the client does not retry by itself.
    m_active = false;
    m_reconnectTimer->stop();
    dropEngine();
    m_state = State::Idle;
    m_backoff.reset();
    // With everything settled above, a listener may call connect() to try again, perhaps with the
    // connection refused once more.
    dispatch(event, Json::array({std::move(argument)}));
}

bool SocketIoClient::dispatch(const QString &event, Json arguments)
{
    // Shared by all listeners of the event, so each form is built at most once.
    Arguments both(std::move(arguments));
    return dispatch(event, both);
}

bool SocketIoClient::dispatch(const QString &event, Arguments &arguments, const Acknowledge &acknowledge)
{
    // Becomes null if a listener destroys the client; the loop then stops without touching a
    // member.
    const QPointer<SocketIoClient> self(this);
    // The listeners when the event came: one a listener adds hears the next event.
    std::vector<Entry> listening;
    std::copy_if(m_listeners.begin(), m_listeners.end(), std::back_inserter(listening),
                 [&event](const Entry &entry) { return entry.event == event; });
    for (const Entry &entry : listening) {
        // One listener's exception is logged and the next still runs. The arguments are converted
        // inside the try as well.
        try {
            if (entry.nodeListener)
                (*entry.nodeListener)(arguments.nodes(), acknowledge);
            else
                (*entry.listener)(arguments.tree(), acknowledge);
        } catch (const std::exception &error) {
            qCCritical(lcSocketIo) << "unhandled error in a listener of" << event << ":" << error.what();
        }
        if (!self)
            return false;
    }
    return true;
}

} // namespace tk
