#include "core/api/websocket_clients/company_web_socket_client.h"

#include "core/api/websocket_clients/realtime_publishing.h"
#include "core/wire/json_value.h"

namespace oz {

namespace {

RealtimeSocket::Setup companySetup()
{
    return {.nsp = QStringLiteral("/companies"),
            .subscribeEvent = QStringLiteral("company:subscribe"),
            .connectedLine = QStringLiteral("Company WebSocket connected: "),
            .connectErrorLine = QStringLiteral("Company WebSocket connection error: "),
            .disconnectedLine = QStringLiteral("Company WebSocket disconnected: "),
            .reconnectedLine = QStringLiteral("Company WebSocket reconnected after ")};
}

} // namespace

CompanyWebSocketClient::CompanyWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options,
                                               QObject *parent)
    : QObject(parent)
    , m_socket(new RealtimeSocket(companySetup(), std::move(baseUrl), std::move(token), std::move(options), this))
{
    QObject::connect(m_socket, &RealtimeSocket::connectionStatus, this, &CompanyWebSocketClient::connectionStatus);
    QObject::connect(m_socket, &RealtimeSocket::errors, this, &CompanyWebSocketClient::errors);
    const auto publishChange = [this](CompanyChangeEvent event) { emit companyChanges(event); };
    const auto publishList = [this](std::vector<Company> companies) { emit companyList(companies); };
    m_socket->on(QStringLiteral("company:changed"), [publishChange](const tk::Json &payload) {
        RealtimePublishing::print(QStringLiteral("data passed: ") + jsonTextForm(payload));
        RealtimePublishing::change<CompanyChangeEvent>(payload, QString(), publishChange);
    });
    m_socket->on(QStringLiteral("company:updated"), [publishChange](const tk::Json &payload) {
        RealtimePublishing::change<CompanyChangeEvent>(payload, QStringLiteral("Error parsing company:updated event: "), publishChange);
    });
    m_socket->on(QStringLiteral("companies:list"), [this, publishList](const tk::Json &payload) {
        RealtimePublishing::list<Company>(payload, "companies", QStringLiteral("Error parsing companies:list: "),
                                          QStringLiteral("Failed to parse company list: "), *m_socket, publishList);
    });
    m_socket->on(QStringLiteral("company:data"), [publishList](const tk::Json &payload) {
        RealtimePublishing::single<Company>(payload, "company", QStringLiteral("Error parsing company:data: "), publishList);
    });
}

QCoro::Task<> CompanyWebSocketClient::connect()
{
    return m_socket->connect();
}

void CompanyWebSocketClient::disconnect()
{
    m_socket->disconnect();
}

void CompanyWebSocketClient::dispose()
{
    m_socket->dispose();
}

void CompanyWebSocketClient::listCompanies()
{
    m_socket->emitEvent(QStringLiteral("companies:list"));
}

void CompanyWebSocketClient::subscribeToCompany(const QString &companyId)
{
    m_socket->subscribe(companyId.toStdString(), QStringLiteral("company:subscribe"));
}

void CompanyWebSocketClient::unsubscribeFromCompany(const QString &companyId)
{
    m_socket->unsubscribe(companyId.toStdString(), QStringLiteral("company:unsubscribe"));
}

std::vector<QString> CompanyWebSocketClient::subscribedCompanyIds() const
{
    std::vector<QString> ids;
    for (const tk::Json &id : m_socket->subscribedIds())
        ids.push_back(jsonTextForm(id));
    return ids;
}

} // namespace oz
