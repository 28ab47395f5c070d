#pragma once
// The members directory's live list: the selected member and the holder, over the
// session's realtime member client, and the client's change and connection-status streams as
// values.
#include "core/api/websocket_clients/member_web_socket_client.h"
#include "notifiers/member_list_notifier.h"
#include "providers/realtime_client_providers.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <memory>

namespace oz {

inline const tk::NotifierProvider<SelectedMemberNotifier> selectedMemberProvider{
    [](tk::Ref) { return std::make_unique<SelectedMemberNotifier>(); }, {.name = "selectedMemberProvider"}};

inline const tk::NotifierProvider<MemberListNotifier> memberListProvider{
    [](tk::Ref ref) {
        return std::make_unique<MemberListNotifier>(ref.watch(memberWebSocketClientProvider), &ref.notifier(selectedMemberProvider));
    },
    {.name = "memberListProvider"}};

// The member client's pushed changes and connection statuses, the latest one as the value.
inline const tk::StreamProvider<MemberChangeEvent> memberChangesStreamProvider{
    [](tk::Ref ref) { return ref.watch(memberWebSocketClientProvider)->memberChangeStream(); },
    {.name = "memberChangesStreamProvider"}};
inline const tk::StreamProvider<ConnectionStatus> memberConnectionStatusProvider{
    [](tk::Ref ref) { return ref.watch(memberWebSocketClientProvider)->statusStream(); },
    {.name = "memberConnectionStatusProvider"}};

} // namespace oz
