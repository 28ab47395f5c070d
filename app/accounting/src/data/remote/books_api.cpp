#include "accounting/src/data/remote/books_api.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/data/remote/send_within.h"
#include "core/api/http_transport.h"
#include "core/api/network_error.h"
#include "core/wire/decode_error.h"

#include <toolkit/socketio/socket_io_client.h>

#include <QDebug>


namespace oz::accounting {
namespace {

// A backup this small is wrapped where it is: the copy takes less than the hop to a worker.
constexpr qsizetype kRestoreBodyInPlaceBytes = 1024 * 1024;

// The restore's request: the backup's JSON text as it stands, under "backup".
QByteArray restoreBody(const QByteArray &backupText)
{
    QByteArray body;
    body.reserve(backupText.size() + 12);
    body.append("{\"backup\":").append(backupText).append('}');
    return body;
}

const QString kTooLong = QStringLiteral("The server took too long to answer. Check your connection and try again.");
const QString kUnreachable = QStringLiteral("Can't reach the server. Check your internet connection and try again.");
const QString kAnswerLost = QStringLiteral(
    "The connection closed before the server answered, so this may or may not have been done. Check before trying again.");

// The result as a tk::Json tree, for the replies their callers read in place.
constexpr auto kAsTree = &tk::JsonNode::toJson;

// The event's first argument; null when it came without one.
const tk::Json &payloadOf(const tk::Json &arguments)
{
    static const tk::Json none;
    return arguments.is_array() && !arguments.empty() ? arguments.front() : none;
}

} // namespace

BooksApi::BooksApi(QString baseUrl, QString token, BooksApiOptions options, QObject *parent)
    : QObject(parent)
    , m_baseUrl(std::move(baseUrl))
    , m_token(std::move(token))
    , m_options(std::move(options))
    // Books operations keep their own, longer limits (sendWithin); the transport only frees a
    // connection once the longest of them has passed.
    , m_transport(std::make_unique<HttpTransport>(
          HttpTransportLimits{.time = kConnectLimit + 2 * kRestoreLimit, .silence = kRestoreLimit}))
{
}

BooksApi::~BooksApi() = default;

QCoro::Task<tk::Json> BooksApi::call(QString operation, tk::Json parameters)
{
    return call(std::move(operation), std::move(parameters), kAsTree);
}

tk::Json BooksApi::scanBillBody(tk::Json files, bool relay)
{
    tk::Json body{{"files", std::move(files)}};
    if (relay)
        body["relay"] = true;
    return body;
}

QCoro::Task<tk::Json> BooksApi::scanBill(tk::Json files, bool relay)
{
    return scanBill(std::move(files), relay, kAsTree);
}

QCoro::Task<tk::Json> BooksApi::restore(QByteArray backupText)
{
    QByteArray body;
    if (backupText.size() <= kRestoreBodyInPlaceBytes) {
        body = restoreBody(backupText);
    } else {
        // A copy of tens of megabytes: made on a worker, so that the GUI thread only hands it on.
        auto wrapping = tk::guarded(this, onWorkerThread([text = std::move(backupText)] { return restoreBody(text); }));
        body = co_await wrapping;
    }
    auto restoring = postText(QStringLiteral("restore"), std::move(body), {.limit = kRestoreLimit}, kAsTree);
    co_return co_await restoring;
}

QCoro::Task<tk::Json> BooksApi::erase(QString confirmName)
{
    return post(QStringLiteral("erase"), tk::Json{{"confirmName", confirmName.toStdString()}}, {}, kAsTree);
}

tk::Json BooksApi::clearContactsBody(const QString &inBooks, const QString &onProjects)
{
    return tk::Json{{"inBooks", inBooks.toStdString()}, {"onProjects", onProjects.toStdString()}, {"confirm", "DELETE"}};
}

QCoro::Task<tk::Json> BooksApi::clearContacts(QString inBooks, QString onProjects)
{
    return clearContacts(std::move(inBooks), std::move(onProjects), kAsTree);
}

void BooksApi::rethrowForCaller(const std::exception_ptr &error, const QString &path)
{
    try {
        std::rethrow_exception(error);
    } catch (const DecodeError &decodeError) {
        qWarning().noquote() << QStringLiteral("[BooksApi] %1: %2").arg(path, QString::fromUtf8(decodeError.what()));
        // Decoders run on accepted replies only: the server did what was asked.
        throw AccountingException(kUnreadableReply, AccountingOutcome::unknown);
    }
}

QCoro::Task<HttpResponse> BooksApi::send(QString path, QByteArray body, std::chrono::milliseconds limit)
{
    if (!m_transport)
        throw AccountingException(kUnreachable); // closed, as a closed HTTP client refuses
    HttpRequest request{
        .method = "POST",
        .url = postUrl(path),
        .headers = {{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + m_token},
                    {QStringLiteral("Content-Type"), QStringLiteral("application/json")},
                    // Today as the user's calendar has it, afresh for every POST.
                    {QStringLiteral("X-Local-Date"), QString::number(dayKey(today()))}},
        .body = std::move(body),
    };
    std::optional<HttpResponse> response;
    try {
        auto sent = sendWithin(*m_transport, std::move(request), {.connect = kConnectLimit, .send = limit, .receive = limit});
        // Guarded: a client destroyed while its request is out must not be resumed.
        auto guardedSend = tk::guarded(this, std::move(sent));
        std::optional<HttpResponse> answered = co_await guardedSend;
        response = std::move(answered);
    } catch (const NetworkError &error) {
        // The request may have reached the server before the connection went; when it surely
        // did, the user hears that it was not sent again.
        const bool answerLost = QString::fromUtf8(error.what()) == QString::fromUtf8(HttpTransport::kOutcomeUnknown);
        throw AccountingException(answerLost ? kAnswerLost : kUnreachable, AccountingOutcome::unknown);
    }
    if (!response)
        throw AccountingException(kTooLong, AccountingOutcome::unknown);
    co_return std::move(*response);
}

QUrl BooksApi::postUrl(const QString &path) const
{
    return QUrl(m_baseUrl + QStringLiteral("/accounting/") + path);
}

QCoro::Task<std::shared_ptr<void>> BooksApi::postDecoded(QString path, QByteArray body, PostOptions options,
                                                       ReplyDecoder decode)
{
    auto sending = send(path, std::move(body), options.limit);
    HttpResponse response = co_await sending;
    auto work = [status = response.statusCode, replyBody = std::move(response.body), wholeBody = options.wholeBody,
                 decode = std::move(decode)] { return decode(status, replyBody, wholeBody); };
    // Guarded: a client destroyed while its reply is decoded must not be resumed.
    auto reading = tk::guarded(this, onWorkerThread(std::move(work)));
    DecodedBooksReply decoded = co_await reading;
    // Published before the caller sees the result, so that whatever it does next finds the
    // reloads of the touched tables already on their way.
    publishChanges(std::move(decoded.touched));
    if (decoded.error)
        rethrowForCaller(decoded.error, path);
    co_return std::move(decoded.value);
}

void BooksApi::publishChanges(ChangeSet tables)
{
    if (!tables.empty() && !m_closed)
        m_changes.add(std::move(tables));
}

void BooksApi::connect()
{
    if (m_socket || m_closed)
        return;
    tk::SocketIoOptions options = m_options.socket;
    options.reconnection = true;
    options.reconnectAfterServerDisconnect = true;
    options.auth = tk::Json{{"token", m_token.toStdString()}, {"device", "desktop"}};
    if (m_options.scanInbox)
        options.auth["scanInbox"] = true;
    m_socket = new tk::SocketIoClient(QUrl(m_baseUrl + QStringLiteral("/accounting")), std::move(options), this);
    m_socket->on(QStringLiteral("connect"), [this](const tk::Json &, const tk::SocketIoClient::Acknowledge &) {
        onSocketConnected();
    });
    m_socket->on(QStringLiteral("books:changed"), [this](const tk::Json &arguments, const tk::SocketIoClient::Acknowledge &) {
        onBooksChanged(payloadOf(arguments));
    });
    m_socket->on(QStringLiteral("scan:received"), [this](const tk::Json &arguments, const tk::SocketIoClient::Acknowledge &) {
        onScanReceived(payloadOf(arguments));
    });
    m_socket->connect();
}

void BooksApi::onSocketConnected()
{
    // The first connection finds the books as loaded; after a reconnection anything may have
    // changed while the socket was away.
    if (m_connectedBefore)
        publishChanges(fullTableSet());
    m_connectedBefore = true;
}

void BooksApi::onBooksChanged(const tk::Json &payload)
{
    if (!payload.is_object())
        return;
    const auto tables = payload.find("tables");
    if (tables == payload.end() || !tables->is_array())
        return;
    ChangeSet changed;
    for (const tk::Json &table : *tables) {
        if (table.is_string())
            changed.insert(QString::fromStdString(table.get<std::string>()));
    }
    publishChanges(std::move(changed));
}

void BooksApi::onScanReceived(const tk::Json &payload)
{
    if (payload.is_object() && !m_closed)
        m_scans.add(payload);
}

QCoro::Task<> BooksApi::close()
{
    m_closed = true;
    if (tk::SocketIoClient *socket = m_socket) {
        m_socket = nullptr;
        socket->disconnect();
        // One of its handlers may be running right now.
        socket->deleteLater();
    }
    // The scan stream ends first, then the change stream; the futures outlive this object.
    tk::Future<void> scansClosed = m_scans.close();
    tk::Future<void> changesClosed = m_changes.close();
    const QPointer<BooksApi> self(this);
    co_await scansClosed;
    co_await changesClosed;
    if (self)
        m_transport.reset();
}

} // namespace oz::accounting
