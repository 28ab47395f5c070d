/*
 * Feeds the members directory from the realtime member client. The list holder and both streams
 * watch one client provider, so they move to a new client together, while the selected member is
 * kept in a separate holder.
 */
#include "providers/member_list_provider.h"

#include "core/api/websocket_clients/member_web_socket_client.h"
#include "providers/realtime_client_providers.h"

#include <memory>

namespace oz {

const tk::NotifierProvider<SelectedMemberNotifier> selectedMemberProvider{
    [](tk::Ref) { return std::make_unique<SelectedMemberNotifier>(); }, {.name = "selectedMemberProvider"}};

const tk::NotifierProvider<MemberListNotifier> memberListProvider{
    [](tk::Ref ref) {
        // The list holder borrows the selection's holder by pointer and must not delete it. The
        // selected value is not watched, so a new selection leaves the list in place.
        return std::make_unique<MemberListNotifier>(ref.watch(memberWebSocketClientProvider), &ref.notifier(selectedMemberProvider));
    },
    {.name = "memberListProvider"}};

const tk::StreamProvider<MemberChangeEvent> memberChangesStreamProvider{
    [](tk::Ref ref) { return ref.watch(memberWebSocketClientProvider)->memberChangeStream(); },
    {.name = "memberChangesStreamProvider"}};

const tk::StreamProvider<ConnectionStatus> memberConnectionStatusProvider{
    [](tk::Ref ref) { return ref.watch(memberWebSocketClientProvider)->statusStream(); },
    {.name = "memberConnectionStatusProvider"}};

} // namespace oz
