#pragma once
// The live member list: asks the realtime member client for the list, applies the changes it
// pushes (keeping the selected member in step) and shows its status and errors. Owned by
// memberListProvider.
#include "core/api/websocket_clients/member_web_socket_client.h"
#include "notifiers/settable_notifier.h"
#include "states/member_list_state.h"

#include <toolkit/state/state_notifier.h>

#include <QPointer>

#include <memory>

namespace oz {

using SelectedMemberNotifier = SettableNotifier<std::optional<Member>>;

class MemberListNotifier final : public tk::StateNotifier<MemberListState>
{
public:
    MemberListNotifier(std::shared_ptr<MemberWebSocketClient> client, SelectedMemberNotifier *selected);

    // The list arrives later from the client. A client that is not connected yet is asked as
    // soon as it connects, the list loading until then; one that gave up connecting fails at
    // once into the state's error (and is still asked should it connect). Never fails. Once
    // asked for, the list is asked for again after every reconnect.
    void loadMembers();
    // Throw WebSocketStateError unless the client is connected.
    void subscribeToMember(const QString &memberId);
    void unsubscribeFromMember(const QString &memberId);
    void clearError();

    // One pushed change, as the client delivers it.
    void applyChange(const MemberChangeEvent &event);

private:
    std::shared_ptr<MemberWebSocketClient> m_client;
    bool m_listWanted = false; // asked while the client was not connected
    QPointer<SelectedMemberNotifier> m_selected;
    bool m_listed = false;
};

} // namespace oz
