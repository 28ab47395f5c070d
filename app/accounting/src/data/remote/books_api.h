#pragma once
// The books client: the only way the accounting module reaches an organization's books on the
// server. It sends each action as one JSON POST and turns the reply into its decoded "result" or
// an AccountingException (reading and decoding on a worker thread), publishes the tables a reply
// touched, keeps the "/accounting" socket over which other clients' changes and relayed bill
// scans arrive, and makes live loads with watch(). Books owns one (the scan inbox a second, with
// the scan-inbox flag); close() ends it.
// The token is sent on every POST and in the socket's auth payload, and is never printed.
#include "accounting/src/data/remote/books_reply.h"
#include "accounting/src/data/remote/change_set.h"
#include "accounting/src/data/remote/live_load.h"

#include "core/api/http_response.h"
#include "core/api/reply_decoding.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/stream_controller.h>
#include <toolkit/json/json.h>
#include <toolkit/socketio/socket_io_options.h>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tk {
class SocketIoClient;
}

namespace oz {
class HttpTransport;
}

namespace oz::accounting {

struct BooksApiOptions {
    // Marks the socket as a scan inbox, the connection over which relayed bill scans arrive.
    bool scanInbox = false;
    // How the socket reconnects. Its URL, transport and auth payload are the client's own.
    tk::SocketIoOptions socket;
};

class BooksApi final : public QObject
{
    Q_OBJECT
public:
    // Every POST may take this long to reach the server, whatever its other limits.
    static constexpr std::chrono::milliseconds kConnectLimit = std::chrono::seconds(20);
    // Without a limit of its own, a POST may take this long to send and as long to answer.
    static constexpr std::chrono::milliseconds kTransferLimit = std::chrono::seconds(180);
    static constexpr std::chrono::milliseconds kScanBillLimit = std::chrono::seconds(360);
    static constexpr std::chrono::milliseconds kRestoreLimit = std::chrono::seconds(600);
    // What the user is told of a reply whose result is not of the shape asked for.
    static inline const QString kUnreadableReply =
        QStringLiteral("The server's answer couldn't be read. Try again, or update Ozmira if this keeps happening.");

    // `baseUrl` is used as it stands: no slash is added or removed. Opens no connection.
    BooksApi(QString baseUrl, QString token, BooksApiOptions options = {}, QObject *parent = nullptr);
    ~BooksApi() override;

    [[nodiscard]] bool isScanInbox() const { return m_options.scanInbox; }

    // One remote-procedure call, such as "documents.saveDraft" with its parameter object: the
    // reply's "result" (null when it has none) read by `decode(const tk::JsonNode &)`, or by a
    // decoder written for a `const tk::Json &`. The reply is parsed and decoded on a worker
    // thread, so `decode` touches nothing but its argument; the caller resumes on its own thread
    // with the value once the tables the reply touched are published, and a failure of the
    // decoder is thrown there as the call's other failures are (a DecodeError as an
    // AccountingException with kUnreadableReply, its detail logged).
    template<class Decode>
    [[nodiscard]] QCoro::Task<DecodedType<Decode>> call(QString operation, tk::Json parameters, Decode decode)
    {
        return post(QStringLiteral("rpc/") + operation, std::move(parameters), {}, std::move(decode));
    }
    // The same, with the result as a tk::Json tree: for the small replies that are read in place.
    [[nodiscard]] QCoro::Task<tk::Json> call(QString operation, tk::Json parameters = tk::Json::object());
    // The bill scan of `files` (objects made by the bill scan service). With `relay` the scan
    // goes to this organization's scan inboxes instead, and the whole reply comes back.
    [[nodiscard]] QCoro::Task<tk::Json> scanBill(tk::Json files, bool relay = false);
    // The same with the answer read by `decode`, as call() reads a result.
    template<class Decode>
    [[nodiscard]] QCoro::Task<DecodedType<Decode>> scanBill(tk::Json files, bool relay, Decode decode)
    {
        return post(QStringLiteral("scan-bill"), scanBillBody(std::move(files), relay),
                    {.limit = kScanBillLimit, .wholeBody = relay}, std::move(decode));
    }
    // Replaces the books with a whole backup file: `backupText` is its JSON text as read back,
    // sent as it stands (the request around it is put together on a worker thread).
    [[nodiscard]] QCoro::Task<tk::Json> restore(QByteArray backupText);
    // Erases the books; `confirmName` is the name the user typed to confirm.
    [[nodiscard]] QCoro::Task<tk::Json> erase(QString confirmName);
    // Deletes the contacts; the two texts say what happens to contacts used in the books and to
    // contacts on projects.
    [[nodiscard]] QCoro::Task<tk::Json> clearContacts(QString inBooks, QString onProjects);
    // The same with the result read by `decode`, as call() reads a result.
    template<class Decode>
    [[nodiscard]] QCoro::Task<DecodedType<Decode>> clearContacts(QString inBooks, QString onProjects, Decode decode)
    {
        return post(QStringLiteral("clear-contacts"), clearContactsBody(inBooks, onProjects), {}, std::move(decode));
    }

    // Every change set, from this client's replies, from "books:changed" and from reconnections.
    [[nodiscard]] tk::Stream<ChangeSet> changes() const { return m_changes.stream(); }
    // The objects that came with "scan:received" (scan inboxes only).
    [[nodiscard]] tk::Stream<tk::Json> relayedScans() const { return m_scans.stream(); }

    // A single-subscription stream of `loader`'s values: loaded when listened to and again after
    // every change set that names one of `tables` (see LiveLoad).
    template<class T>
    [[nodiscard]] tk::Stream<T> watch(ChangeSet tables, std::function<QCoro::Task<T>()> loader,
                                      LiveErrors errors = LiveErrors::untilFirstValue)
    {
        return (new LiveLoad<T>(changes(), std::move(tables), std::move(loader), errors, this))->stream();
    }

    // Opens the "/accounting" socket once, in the background. Nothing after close().
    void connect();
    // Ends the client: the socket, both streams (their listeners get the end) and the HTTP
    // client. Calls made afterwards fail with "Can't reach the server...".
    [[nodiscard]] QCoro::Task<> close();
    [[nodiscard]] bool isClosed() const { return m_closed; }

    // Where a POST of `path` ("rpc/documents.saveDraft", "restore") goes: the base URL,
    // "/accounting/" and the path, joined as they stand.
    [[nodiscard]] QUrl postUrl(const QString &path) const;

private:
    struct PostOptions {
        std::chrono::milliseconds limit = kTransferLimit;
        bool wholeBody = false;
    };

    template<class Decode, class Result = DecodedType<Decode>>
    [[nodiscard]] QCoro::Task<Result> post(QString path, tk::Json body, PostOptions options, Decode decode)
    {
        return postText(std::move(path), QByteArray::fromStdString(body.dump()), options, std::move(decode));
    }
    // The same with the body's JSON text already written.
    template<class Decode, class Result = DecodedType<Decode>>
    [[nodiscard]] QCoro::Task<Result> postText(QString path, QByteArray body, PostOptions options, Decode decode)
    {
        return valueOf<Result>(postDecoded(std::move(path), std::move(body), options,
                                           [decode = std::move(decode)](int status, const QByteArray &reply,
                                                                        bool wholeBody) mutable {
                                               return decodeBooksReply(status, reply, wholeBody, decode);
                                           }));
    }
    // What every post does whatever it decodes: sends, reads and decodes the reply on a worker
    // thread with `decode`, publishes the tables it touched, then gives the value or rethrows the
    // decoder's failure.
    using ReplyDecoder = std::function<DecodedBooksReply(int status, const QByteArray &body, bool wholeBody)>;
    [[nodiscard]] QCoro::Task<std::shared_ptr<void>> postDecoded(QString path, QByteArray body, PostOptions options,
                                                                 ReplyDecoder decode);
    template<class Result>
    [[nodiscard]] static QCoro::Task<Result> valueOf(QCoro::Task<std::shared_ptr<void>> decoding)
    {
        const std::shared_ptr<void> value = co_await decoding;
        co_return std::move(*static_cast<Result *>(value.get()));
    }
    [[nodiscard]] static tk::Json scanBillBody(tk::Json files, bool relay);
    [[nodiscard]] static tk::Json clearContactsBody(const QString &inBooks, const QString &onProjects);
    // A decoder's failure as the caller sees it: a reply of the wrong shape is logged with its
    // detail and becomes an AccountingException with kUnreadableReply; anything else stays as it is.
    [[noreturn]] static void rethrowForCaller(const std::exception_ptr &error, const QString &path);
    // The reply as it came; throws AccountingException when none came in time.
    [[nodiscard]] QCoro::Task<HttpResponse> send(QString path, QByteArray body, std::chrono::milliseconds limit);
    void publishChanges(ChangeSet tables);
    void onSocketConnected();
    void onBooksChanged(const tk::Json &payload);
    void onScanReceived(const tk::Json &payload);

    QString m_baseUrl;
    QString m_token;
    BooksApiOptions m_options;
    std::unique_ptr<HttpTransport> m_transport;
    tk::StreamController<ChangeSet> m_changes{tk::StreamKind::Broadcast};
    tk::StreamController<tk::Json> m_scans{tk::StreamKind::Broadcast};
    QPointer<tk::SocketIoClient> m_socket;
    bool m_connectedBefore = false;
    bool m_closed = false;
};

} // namespace oz::accounting
