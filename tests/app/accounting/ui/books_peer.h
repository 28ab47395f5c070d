#pragma once
// Books on loopback for the accounting views: the real socket.io peer serves the "/accounting"
// namespace and hands every POST on to a loopback server, which answers each operation with
// what the test scripted ({"result": ...}, a refusal, or silence) and a 404 otherwise. A
// session made here reaches both through one base URL.
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/session/accounting_session.h"
#include "tests/support/fake_server.h"
#include "tests/support/socket_io_peer.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <memory>

namespace oz::accounting::test {

inline const QString kBooksNamespace = QStringLiteral("/accounting");

class BooksPeer final
{
public:
    BooksPeer();

    // False, with the reason, when the peer did not start.
    [[nodiscard]] bool started() const { return m_started; }
    [[nodiscard]] QString error() const { return m_peer->error(); }

    [[nodiscard]] AccountingSession session(const QString &organizationId = QStringLiteral("org-1")) const;

    void answer(const QString &operation, const QByteArray &result);
    void refuse(const QString &operation, const QByteArray &message);
    void hold(const QString &operation);
    // Any other reply: a server failure, a delay.
    void script(const QString &operation, oz::test::ScriptedReply reply);
    // "books:changed" of `tables`, from another client.
    [[nodiscard]] bool emitChanged(const QStringList &tables);
    // Drops every client of the books' namespace; they reconnect on their own.
    [[nodiscard]] bool dropConnections();
    // "scan:received" with `payload`, as the server relays a phone's scan to the scan inboxes.
    [[nodiscard]] bool emitScan(const tk::Json &payload);
    // The authentication of the namespace's latest connection, waiting for one.
    [[nodiscard]] tk::Json lastAuth() const;
    [[nodiscard]] int sent(const QString &operation) const;
    [[nodiscard]] int connections() const;
    [[nodiscard]] int disconnects() const;
    // Waits until the namespace saw `count` disconnections.
    [[nodiscard]] bool waitForDisconnects(int count) const;

    oz::test::FakeServer server;

private:
    std::unique_ptr<oz::test::SocketIoPeer> m_peer;
    QHash<QString, oz::test::ScriptedReply> m_replies;
    bool m_started = false;
};

// A settings result: set up or not, with a company, a currency and a fiscal start month.
[[nodiscard]] QByteArray settingsResult(bool setupComplete, const QString &companyName = QStringLiteral("Acme Signs"),
                                        int fiscalYearStartMonth = 1);
// The result of exactly these settings.
[[nodiscard]] QByteArray settingsResult(const BookSettings &settings);

} // namespace oz::accounting::test
