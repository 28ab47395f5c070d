#pragma once
// The realtime member client of one sign-in session: one Socket.IO connection to
// "/members" for the member list holder. Its signals are its streams; connect with
// Qt::QueuedConnection (later, in order, nothing replayed). Created and disposed by its provider.
#include "change_events/connection_status.h"
#include "core/api/websocket_clients/member_change_event.h"
#include "core/api/websocket_clients/realtime_socket.h"
#include "core/models/member.h"

#include <toolkit/socketio/socket_io_options.h>

#include <QCoro/QCoroTask>
#include <QtCore/QObject>

#include <vector>

namespace oz {

class MemberWebSocketClient final : public QObject
{
    Q_OBJECT
public:
    MemberWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options = {}, QObject *parent = nullptr);

    [[nodiscard]] QCoro::Task<> connect();
    void disconnect();
    void dispose();
    // Each throws WebSocketStateError unless connected, and then sends nothing.
    void listMembers();
    void subscribeToMember(const QString &memberId);
    void unsubscribeFromMember(const QString &memberId);

    [[nodiscard]] ConnectionStatus status() const { return m_socket->status(); }
    [[nodiscard]] std::vector<QString> subscribedMemberIds() const;

signals:
    void connectionStatus(oz::ConnectionStatus status);
    void memberChanges(const oz::MemberChangeEvent &event);
    void memberList(const std::vector<oz::Member> &members);
    void errors(const QString &text);

private:
    RealtimeSocket *m_socket;
};

} // namespace oz
