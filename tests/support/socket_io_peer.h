#pragma once
// The real socket.io server of tests/peers/socketio, run as a child process on 127.0.0.1 and
// a free port. The test drives it with commands (emit, disconnect, drop, round trip, silence,
// tokens, burst) and reads what it saw (connections, refusals, events, disconnects,
// heartbeats, acks) as JSON records.
#include "toolkit/json/json.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QProcess;

namespace oz::test {

struct SocketIoPeerOptions {
    QStringList tokens = {QStringLiteral("valid-token")}; // auth tokens the middleware accepts
    std::chrono::milliseconds pingInterval{25000};
    std::chrono::milliseconds pingTimeout{20000};
    // When set, plain HTTP requests (all but Socket.IO's) go on to this port on 127.0.0.1, such
    // as a FakeServer's: a client whose socket and POSTs share one base URL then reaches both.
    quint16 forwardHttpTo = 0;
};

class SocketIoPeer final : public QObject
{
    Q_OBJECT
public:
    using Match = std::function<bool(const tk::Json &record)>;

    explicit SocketIoPeer(SocketIoPeerOptions options = {}, QObject *parent = nullptr);
    ~SocketIoPeer() override;

    // Starts the server and waits until it listens; on the same port as before when it ran
    // already. False, with the reason in error(), when it could not start.
    [[nodiscard]] bool start();
    // Kills the server the hard way, as a crash would; its clients see their connection drop.
    void kill();
    [[nodiscard]] QString error() const { return m_error; }

    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by the namespace.
    [[nodiscard]] QUrl url(const QString &nsp = QStringLiteral("/")) const;

    // Runs one command and waits until the server has carried it out.
    bool run(tk::Json command);
    // Hands the server one command and returns at once; its "done" record comes later. For a
    // benchmark that waits on its own event loop: run() looks for the record only every 10 ms.
    void post(const tk::Json &command);
    bool emitEvent(const QString &nsp, const QString &event, tk::Json arguments);
    // The client's acknowledgement comes back as a record {"type":"ack","ack":<ackTag>,...}.
    bool emitWithAck(const QString &nsp, const QString &event, tk::Json arguments, int ackTag);
    // Dismisses the namespace's clients: Socket.IO clients take that as final and stay away.
    bool disconnectClients(const QString &nsp);
    // Closes the connections under the namespace's clients without a word, as a network failure
    // would: the clients reconnect by themselves.
    bool dropConnections(const QString &nsp);
    // Pings every client of the namespace and waits for their answers. Frames reach a client in
    // the order they were sent, so after the round trip each has read all that went before, and
    // the queued calls those frames caused have run: what has not arrived by then never will.
    bool roundTrip(const QString &nsp);
    // The server stops its heartbeat: connected clients hear nothing more.
    bool silence();
    bool setTokens(const QStringList &tokens);

    [[nodiscard]] const std::vector<tk::Json> &records() const { return m_records; }
    [[nodiscard]] int count(const Match &match) const;
    // The first record that matches, waiting for it when none has come yet.
    std::optional<tk::Json> waitFor(const Match &match, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Matches records of one type whose keys hold the given values.
    [[nodiscard]] static Match recordOf(const char *type, tk::Json fields = tk::Json::object());

private:
    void onReadyRead();

    SocketIoPeerOptions m_options;
    QProcess *m_process = nullptr;
    quint16 m_port = 0;
    QString m_error;
    std::vector<tk::Json> m_records;
};

} // namespace oz::test
