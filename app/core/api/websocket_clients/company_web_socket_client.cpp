/*
 * Binds the shared realtime connection to "/companies": the constructor gives RealtimeClient its
 * event names and log texts, and turns decoded events into this class's signals. Requests go out
 * through the base, which throws unless the socket is connected.
 */
#include "core/api/websocket_clients/company_web_socket_client.h"

namespace oz {

CompanyWebSocketClient::CompanyWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options,
                                               QObject *parent)
    : RealtimeClient({.nsp = QStringLiteral("/companies"),
                      .subscribeEvent = QStringLiteral("company:subscribe"),
                      .connectedLine = QStringLiteral("Company WebSocket connected: "),
                      .connectErrorLine = QStringLiteral("Company WebSocket connection error: "),
                      .disconnectedLine = QStringLiteral("Company WebSocket disconnected: "),
                      .reconnectedLine = QStringLiteral("Company WebSocket reconnected after ")},
                     std::move(baseUrl), std::move(token), std::move(options), parent)
{
    // Done in the constructor because RealtimeClient wires its handlers as it opens a socket; one
    // added after that would miss the open socket.
    onDataEvents<CompanyChangeEvent, Company>(
        {.changes = {"company:changed", "company:updated"},
         .silentChange = "company:changed",
         .silentChangeDataLine = "data passed: ",
         .list = "companies:list", .listKey = "companies", .listNoun = "company",
         .single = "company:data", .singleKey = "company"},
        [this](const CompanyChangeEvent &event) { emit companyChanges(event); },
        [this](const std::vector<Company> &companies) { emit companyList(companies); });
}

void CompanyWebSocketClient::listCompanies()
{
    // The list comes back under this same event name and leaves through companyList().
    emitEvent(QStringLiteral("companies:list"));
}

void CompanyWebSocketClient::subscribeToCompany(const QString &companyId)
{
    // The same event as the Setup's subscribeEvent, with which onConnected() restores the id.
    subscribe(companyId.toStdString(), QStringLiteral("company:subscribe"));
}

void CompanyWebSocketClient::unsubscribeFromCompany(const QString &companyId)
{
    // Also forgets the id, so a later connection does not subscribe it again.
    unsubscribe(companyId.toStdString(), QStringLiteral("company:unsubscribe"));
}

} // namespace oz
