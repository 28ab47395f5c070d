#pragma once
// The four realtime clients of a sign-in session, one of each per session scope: built on first
// read with the transport's base URL and the session token from the credential store, told to
// connect on the next event-loop turn (not awaited: a failure shows on the client's status and
// error streams, which holders built in the same turn already listen to), and
// disposed when the scope goes at sign-out. State holders watch a provider and listen to the
// client's toolkit streams:
//
//   const tk::NotifierProvider<TaskNotifier> taskNotifierProvider{[](tk::Ref ref) {
//       return std::make_unique<TaskNotifier>(ref.watch(taskWebSocketClientProvider));
//   }};
//   // in TaskNotifier's constructor
//   client->taskChangeStream().listen(this, [this](const TaskChangeEvent &event) { apply(event); });
#include "core/api/websocket_clients/company_web_socket_client.h"
#include "core/api/websocket_clients/member_web_socket_client.h"
#include "core/api/websocket_clients/message_web_socket_client.h"
#include "core/api/websocket_clients/task_web_socket_client.h"

#include <toolkit/socketio/socket_io_options.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

// Reconnection options of every client the providers build; tests shorten the delays.
[[nodiscard]] tk::SocketIoOptions &realtimeClientOptions();

extern const tk::Provider<std::shared_ptr<TaskWebSocketClient>> taskWebSocketClientProvider;
extern const tk::Provider<std::shared_ptr<CompanyWebSocketClient>> companyWebSocketClientProvider;
extern const tk::Provider<std::shared_ptr<MemberWebSocketClient>> memberWebSocketClientProvider;
extern const tk::Provider<std::shared_ptr<MessageWebSocketClient>> messageWebSocketClientProvider;

} // namespace oz
