#pragma once
// The members directory's live list: the realtime member client (connected when first read,
// disposed with the session scope), the selected member and the holder.
#include "core/api/websocket_clients/member_web_socket_client.h"
#include "notifiers/member_list_notifier.h"
#include "providers/session_realtime_client.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

inline const tk::Provider<std::shared_ptr<MemberWebSocketClient>> memberWebSocketClientProvider{
    &sessionRealtimeClient<MemberWebSocketClient>, {.name = "memberWebSocketClientProvider"}};

inline const tk::NotifierProvider<SelectedMemberNotifier> selectedMemberProvider{
    [](tk::Ref) { return std::make_unique<SelectedMemberNotifier>(); }, {.name = "selectedMemberProvider"}};

inline const tk::NotifierProvider<MemberListNotifier> memberListProvider{
    [](tk::Ref ref) {
        return std::make_unique<MemberListNotifier>(ref.watch(memberWebSocketClientProvider), &ref.notifier(selectedMemberProvider));
    },
    {.name = "memberListProvider"}};

} // namespace oz
