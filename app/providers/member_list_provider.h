#pragma once
// The members directory's live list: the selected member and the holder, over the
// session's realtime member client, and the client's change and connection-status streams as
// values.
#include "change_events/connection_status.h"
#include "core/api/websocket_clients/member_change_event.h"
#include "notifiers/member_list_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/stream_provider.h>

namespace oz {

extern const tk::NotifierProvider<SelectedMemberNotifier> selectedMemberProvider;
extern const tk::NotifierProvider<MemberListNotifier> memberListProvider;

// The member client's pushed changes and connection statuses, the latest one as the value.
extern const tk::StreamProvider<MemberChangeEvent> memberChangesStreamProvider;
extern const tk::StreamProvider<ConnectionStatus> memberConnectionStatusProvider;

} // namespace oz
