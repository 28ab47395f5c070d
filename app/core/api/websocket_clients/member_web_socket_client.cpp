#include "core/api/websocket_clients/member_web_socket_client.h"

#include "core/api/websocket_clients/realtime_publishing.h"
#include "core/wire/json_value.h"

namespace oz {

namespace {

RealtimeSocket::Setup memberSetup()
{
    return {.nsp = QStringLiteral("/members"),
            .subscribeEvent = QStringLiteral("member:subscribe"),
            .connectedLine = QStringLiteral("Member WebSocket connected: "),
            .connectErrorLine = QStringLiteral("Member WebSocket connection error: "),
            .disconnectedLine = QStringLiteral("Member WebSocket disconnected: "),
            .reconnectedLine = QStringLiteral("Member WebSocket reconnected after ")};
}

} // namespace

MemberWebSocketClient::MemberWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options,
                                               QObject *parent)
    : QObject(parent)
    , m_socket(new RealtimeSocket(memberSetup(), std::move(baseUrl), std::move(token), std::move(options), this))
{
    QObject::connect(m_socket, &RealtimeSocket::connectionStatus, this, &MemberWebSocketClient::connectionStatus);
    QObject::connect(m_socket, &RealtimeSocket::errors, this, &MemberWebSocketClient::errors);
    const auto publishChange = [this](MemberChangeEvent event) { emit memberChanges(event); };
    const auto publishList = [this](std::vector<Member> members) { emit memberList(members); };
    m_socket->on(QStringLiteral("member:changed"), [publishChange](const tk::Json &payload) {
        RealtimePublishing::change<MemberChangeEvent>(payload, QStringLiteral("Error parsing member:changed event: "), publishChange);
    });
    m_socket->on(QStringLiteral("member:updated"), [publishChange](const tk::Json &payload) {
        RealtimePublishing::change<MemberChangeEvent>(payload, QStringLiteral("Error parsing member:updated event: "), publishChange);
    });
    m_socket->on(QStringLiteral("members:list"), [this, publishList](const tk::Json &payload) {
        RealtimePublishing::list<Member>(payload, "members", QStringLiteral("Error parsing members:list: "),
                                          QStringLiteral("Failed to parse member list: "), *m_socket, publishList);
    });
    m_socket->on(QStringLiteral("member:data"), [publishList](const tk::Json &payload) {
        RealtimePublishing::single<Member>(payload, "member", QStringLiteral("Error parsing member:data: "), publishList);
    });
}

QCoro::Task<> MemberWebSocketClient::connect()
{
    return m_socket->connect();
}

void MemberWebSocketClient::disconnect()
{
    m_socket->disconnect();
}

void MemberWebSocketClient::dispose()
{
    m_socket->dispose();
}

void MemberWebSocketClient::listMembers()
{
    m_socket->emitEvent(QStringLiteral("members:list"));
}

void MemberWebSocketClient::subscribeToMember(const QString &memberId)
{
    m_socket->subscribe(memberId.toStdString(), QStringLiteral("member:subscribe"));
}

void MemberWebSocketClient::unsubscribeFromMember(const QString &memberId)
{
    m_socket->unsubscribe(memberId.toStdString(), QStringLiteral("member:unsubscribe"));
}

std::vector<QString> MemberWebSocketClient::subscribedMemberIds() const
{
    std::vector<QString> ids;
    for (const tk::Json &id : m_socket->subscribedIds())
        ids.push_back(jsonTextForm(id));
    return ids;
}

} // namespace oz
