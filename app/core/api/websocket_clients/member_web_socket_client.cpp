/*
 * Binds the shared realtime connection to "/members": incoming member events are decoded by the
 * handlers set up in the constructor and re-emitted as signals, while the requests below go out
 * through RealtimeClient's connected socket.
 */
#include "core/api/websocket_clients/member_web_socket_client.h"

namespace oz {

MemberWebSocketClient::MemberWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options,
                                             QObject *parent)
    : RealtimeClient({.nsp = QStringLiteral("/members"),
                      .subscribeEvent = QStringLiteral("member:subscribe"),
                      .connectedLine = QStringLiteral("Member WebSocket connected: "),
                      .connectErrorLine = QStringLiteral("Member WebSocket connection error: "),
                      .disconnectedLine = QStringLiteral("Member WebSocket disconnected: "),
                      .reconnectedLine = QStringLiteral("Member WebSocket reconnected after ")},
                     std::move(baseUrl), std::move(token), std::move(options), parent)
{
    // Both change events end in memberChanges(). The handlers are set before connect() can open a
    // socket, since the base wires them at that moment.
    onDataEvents<MemberChangeEvent, Member>(
        {.changes = {"member:changed", "member:updated"},
         .list = "members:list", .listKey = "members", .listNoun = "member",
         .single = "member:data", .singleKey = "member"},
        [this](const MemberChangeEvent &event) { emit memberChanges(event); },
        [this](const std::vector<Member> &members) { emit memberList(members); });
}

void MemberWebSocketClient::listMembers()
{
    // Returns at once; the answer is an event of this same name, emitted as memberList().
    emitEvent(QStringLiteral("members:list"));
}

void MemberWebSocketClient::subscribeToMember(const QString &memberId)
{
    // The id is remembered by the base and sent again, under the Setup's subscribeEvent, after
    // each "connected".
    subscribe(memberId.toStdString(), QStringLiteral("member:subscribe"));
}

void MemberWebSocketClient::unsubscribeFromMember(const QString &memberId)
{
    unsubscribe(memberId.toStdString(), QStringLiteral("member:unsubscribe"));
}

} // namespace oz
