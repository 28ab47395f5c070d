/*
 * Stands in for the books server in view tests by pairing a socket.io peer with an HTTP server
 * behind it. Scripted replies sit in one table keyed by operation name; a forwarded POST looks its
 * operation up there when it arrives, so a test can change a reply between two requests. Events go
 * out through the peer, while the counters and the authentication are read back from what the peer
 * and the server recorded.
 */
#include "tests/app/accounting/ui/books_peer.h"

#include "tests/support/wait_for.h"

#include <toolkit/json/json.h>

#include <QTest>

namespace oz::accounting::test {
namespace {

// Operation names are whatever follows this prefix: "/accounting/rpc/tax.file" is "tax.file".
const QString kRpc = QStringLiteral("/accounting/rpc/");

} // namespace

// The peer needs the server's port, so `server` must stay declared before `m_peer` in the class;
// members are initialised in that order.
BooksPeer::BooksPeer()
    : m_peer(std::make_unique<oz::test::SocketIoPeer>(oz::test::SocketIoPeerOptions{.tokens = {"books-token"}, .forwardHttpTo = server.port()}))
{
    // Installed before the peer starts, so the first forwarded request already finds it. It
    // captures `this` and reads the table on each request.
    server.setFallback([this](const oz::test::RecordedRequest &request) {
        const QString operation = request.path.mid(kRpc.size());
        return m_replies.value(operation, oz::test::ScriptedReply::json(404, R"({"message":"No such operation."})"));
    });
    m_started = m_peer->start();
}

AccountingSession BooksPeer::session(const QString &organizationId) const
{
    QString url = m_peer->url().toString();
    // Without the slash at the end, appending a path such as kRpc does not double it.
    if (url.endsWith('/'))
        url.chop(1);
    return {.organizationId = organizationId, .organizationName = "Acme Signs", .userName = "Dana Reyes", .isAdmin = true,
            .baseUrl = url, .token = "books-token"};
}

void BooksPeer::answer(const QString &operation, const QByteArray &result)
{
    // The result is spliced in as it stands, so it must be JSON text already: "null" or "[]", and
    // quotes included for a string. A later script for the same operation replaces this one.
    m_replies.insert(operation, oz::test::ScriptedReply::json(200, "{\"result\":" + result + "}"));
}

void BooksPeer::refuse(const QString &operation, const QByteArray &message)
{
    m_replies.insert(operation, oz::test::ScriptedReply::json(400, "{\"message\":\"" + message + "\"}"));
}

void BooksPeer::hold(const QString &operation)
{
    m_replies.insert(operation, oz::test::ScriptedReply::silent());
}

void BooksPeer::script(const QString &operation, oz::test::ScriptedReply reply)
{
    m_replies.insert(operation, std::move(reply));
}

bool BooksPeer::emitChanged(const QStringList &tables)
{
    tk::Json names = tk::Json::array();
    for (const QString &table : tables)
        names.push_back(table.toStdString());
    // The outer array is the event's argument list: one object, such as [{"tables":["accounts"]}].
    return m_peer->emitEvent(kBooksNamespace, QStringLiteral("books:changed"), tk::Json::array({{{"tables", names}}}));
}

bool BooksPeer::dropConnections()
{
    return m_peer->dropConnections(kBooksNamespace);
}

bool BooksPeer::emitScan(const tk::Json &payload)
{
    return m_peer->emitEvent(kBooksNamespace, QStringLiteral("scan:received"), tk::Json::array({payload}));
}

tk::Json BooksPeer::lastAuth() const
{
    const auto match = oz::test::SocketIoPeer::recordOf("connection", {{"nsp", kBooksNamespace.toStdString()}});
    // Gives back a plain string when no connection came, so a comparison with the expected object
    // fails readably.
    if (!m_peer->waitFor(match))
        return "no connection";
    tk::Json auth;
    for (const tk::Json &record : m_peer->records()) {
        // Runs through all records without stopping, so the latest connection wins after a
        // reconnect.
        if (match(record))
            auth = record.at("auth");
    }
    return auth;
}

int BooksPeer::sent(const QString &operation) const
{
    int count = 0;
    for (const oz::test::RecordedRequest &request : server.requests())
        count += request.path == kRpc + operation ? 1 : 0;
    return count;
}

int BooksPeer::connections() const
{
    return m_peer->count(oz::test::SocketIoPeer::recordOf("connection", {{"nsp", kBooksNamespace.toStdString()}}));
}

int BooksPeer::disconnects() const
{
    return m_peer->count(oz::test::SocketIoPeer::recordOf("disconnect", {{"nsp", kBooksNamespace.toStdString()}}));
}

bool BooksPeer::waitForDisconnects(int count) const
{
    // Counts from the peer's start, not from this call: after one drop already seen, wait for 2.
    // At least `count` is enough, so an extra disconnection does no harm.
    return oz::test::waitUntil([&] { return disconnects() >= count; }, 5000);
}

QByteArray settingsResult(bool setupComplete, const QString &companyName, int fiscalYearStartMonth)
{
    const tk::Json settings{{"setupComplete", setupComplete},
                            {"companyName", companyName.toStdString()},
                            {"regimeId", "ae"},
                            {"currencyCode", "AED"},
                            {"currencyDecimals", 2},
                            {"fiscalYearStartMonth", fiscalYearStartMonth}};
    return QByteArray::fromStdString(settings.dump());
}

QByteArray settingsResult(const BookSettings &settings)
{
    return QByteArray::fromStdString(settings.toJson().dump());
}

} // namespace oz::accounting::test
