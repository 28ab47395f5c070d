#pragma once
// What the task, company, member and message clients share: one Socket.IO connection to a
// namespace with the session token as auth, the connection status and its error count, the
// error and presence events, the set of subscribed ids sent again on every "connected", and
// the decoding of the data events into the client's own streams.
//
// When the socket comes back after it was lost (the connection dropped, or the server ended
// the namespace), it emits reconnected(): what changed meanwhile was never pushed, so every
// holder of a live list loads again what it shows.
//
// Each stream is published twice over, as a Qt signal and as a toolkit stream (tk::streamOf of
// that signal), which state holders listen to like any other: each gets the events published
// while it listened, later, in order; nothing is replayed. Nothing is published after
// dispose(), and the toolkit streams end when the client is destroyed.
#include "change_events/connection_status.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_value.h"

#include <toolkit/async/signal_stream.h>
#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>
#include <toolkit/socketio/socket_io_options.h>

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QDebug>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tk {
class SocketIoClient;
}

namespace oz {

// Gives the session token the transport keeps.
using TokenSource = std::function<QCoro::Task<QString>()>;

class RealtimeClient : public QObject
{
    Q_OBJECT
public:
    struct Setup {
        QString nsp;            // "/tasks"
        QString subscribeEvent; // sent once per subscribed id on every "connected"
        // Console lines of the connection events, each followed by the event's payload.
        QString connectedLine;
        QString connectErrorLine;
        QString disconnectedLine;
        QString reconnectedLine;
    };
    // The payload is read in place from the event's frame, valid while the handler runs.
    using Handler = std::function<void(const tk::JsonNode &payload)>;

    // The limit of connection errors after which the status is `error`.
    static constexpr int kAttemptLimit = 5;

    RealtimeClient(Setup setup, QString baseUrl, TokenSource token, tk::SocketIoOptions options, QObject *parent = nullptr);
    ~RealtimeClient() override;

    // Reads the token on first use, then opens the socket; nothing when it is connected.
    // On failure: status `error`, "Connection failed: " and the error on the error stream,
    // and the returned task fails with the same error.
    [[nodiscard]] QCoro::Task<> connect();
    void disconnect();
    void dispose();
    // Throws WebSocketStateError when there is no socket or it is not connected.
    void ensureConnected() const;
    [[nodiscard]] ConnectionStatus status() const { return m_status; }
    // A new stream of the connection statuses (and of the error texts) on every call.
    [[nodiscard]] tk::Stream<ConnectionStatus> statusStream() { return tk::streamOf<ConnectionStatus>(this, &RealtimeClient::connectionStatus); }
    [[nodiscard]] tk::Stream<QString> errorStream() { return tk::streamOf<QString>(this, &RealtimeClient::errors); }
    [[nodiscard]] int errorCount() const { return m_errorCount; }

signals:
    void connectionStatus(oz::ConnectionStatus status);
    void errors(const QString &text);
    // The socket is connected again after an earlier connection ended; not on the first.
    void reconnected();

protected:
    // The data events of a client, registered in this order: each change event, the list and
    // the single record. A change event's decoding failure is printed as "Error parsing
    // <event> event: " and the error, except for `silentChange`, whose failure goes on to the
    // socket's report of unhandled errors.
    struct DataEvents {
        QStringList changes;            // "task:changed", "task:updated"...
        QString silentChange;           // or empty
        QString silentChangeDataLine;   // printed with the silent change's payload, or empty
        QString list;                   // "tasks:list"
        const char *listKey;            // "tasks"
        QString listNoun;               // "task", for "Failed to parse task list: "
        QString single;                 // "task:data"
        const char *singleKey;          // "task"
    };

    // A data event's handler, installed on every socket this opens; register before connect.
    void on(const QString &event, Handler handler);
    template<class Event, class Record, class PublishChange, class PublishList>
    void onDataEvents(const DataEvents &events, PublishChange publishChange, PublishList publishList);

    void emitEvent(const QString &event, tk::Json arguments = tk::Json::array());
    void subscribe(const tk::Json &id, const QString &event);
    void unsubscribe(const tk::Json &id, const QString &event);
    // Publishes on the error stream, unless disposed.
    void publishError(const QString &text);
    static void print(const QString &line) { qInfo().noquote() << line; }

private:
    void openSocket();
    void dropSocket();
    void setupEventHandlers();
    void updateStatus(ConnectionStatus status);
    void onConnected(const tk::JsonNode &payload);
    void onConnectError(const tk::JsonNode &error);
    void onReconnect(const tk::JsonNode &attempts);
    void onSocketConnected();

    Setup m_setup;
    QString m_baseUrl;
    TokenSource m_tokenSource;
    std::optional<QString> m_token;
    tk::SocketIoOptions m_options;
    QPointer<tk::SocketIoClient> m_socket;
    std::vector<std::pair<QString, Handler>> m_handlers;
    ConnectionStatus m_status = ConnectionStatus::disconnected;
    int m_errorCount = 0;
    std::vector<tk::Json> m_subscribed;
    bool m_connectedBefore = false;
    bool m_disposed = false;
};

template<class Event, class Record, class PublishChange, class PublishList>
void RealtimeClient::onDataEvents(const DataEvents &events, PublishChange publishChange, PublishList publishList)
{
    for (const QString &event : events.changes) {
        const bool silent = event == events.silentChange;
        const QString failureLine = silent ? QString() : QStringLiteral("Error parsing %1 event: ").arg(event);
        const QString dataLine = silent ? events.silentChangeDataLine : QString();
        on(event, [dataLine, failureLine, publishChange](const tk::JsonNode &payload) {
            if (!dataLine.isEmpty())
                print(dataLine + jsonTextForm(payload));
            if (failureLine.isEmpty()) {
                publishChange(Event::fromJson(payload));
                return;
            }
            try {
                publishChange(Event::fromJson(payload));
            } catch (const std::exception &error) {
                print(failureLine + QString::fromUtf8(error.what()));
            }
        });
    }
    on(events.list, [this, events, publishList](const tk::JsonNode &payload) {
        try {
            publishList(JsonReader(payload, events.listKey).list(events.listKey, &Record::fromJson));
        } catch (const std::exception &error) {
            print(QStringLiteral("Error parsing %1: ").arg(events.list) + QString::fromUtf8(error.what()));
            publishError(QStringLiteral("Failed to parse %1 list: ").arg(events.listNoun) + QString::fromUtf8(error.what()));
        }
    });
    on(events.single, [events, publishList](const tk::JsonNode &payload) {
        try {
            publishList(std::vector<Record>{JsonReader(payload, events.singleKey).decodeWith(events.singleKey, &Record::fromJson)});
        } catch (const std::exception &error) {
            print(QStringLiteral("Error parsing %1: ").arg(events.single) + QString::fromUtf8(error.what()));
        }
    });
}

} // namespace oz
