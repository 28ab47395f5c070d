#pragma once
// The realtime member client of one sign-in session: one Socket.IO connection to "/members"
// for the member list holder, with the status and errors of RealtimeClient and the two streams
// below. Created and disposed by its provider.
#include "core/api/websocket_clients/member_change_event.h"
#include "core/api/websocket_clients/realtime_client.h"
#include "core/models/member.h"

#include <vector>

namespace oz {

class MemberWebSocketClient final : public RealtimeClient
{
    Q_OBJECT
public:
    MemberWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options = {}, QObject *parent = nullptr);

    // Each throws WebSocketStateError unless connected, and then sends nothing.
    void listMembers();
    void subscribeToMember(const QString &memberId);
    void unsubscribeFromMember(const QString &memberId);

    // The signals below as toolkit streams, a new one on every call.
    [[nodiscard]] tk::Stream<MemberChangeEvent> memberChangeStream() { return tk::streamOf<MemberChangeEvent>(this, &MemberWebSocketClient::memberChanges); }
    [[nodiscard]] tk::Stream<std::vector<Member>> memberListStream() { return tk::streamOf<std::vector<Member>>(this, &MemberWebSocketClient::memberList); }

signals:
    void memberChanges(const oz::MemberChangeEvent &event);
    void memberList(const std::vector<oz::Member> &members);
};

} // namespace oz
