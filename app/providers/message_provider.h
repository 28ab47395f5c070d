#pragma once
// The session's message window: its repository, the holder (over the session's realtime message
// client), and the window's messages of one task for the discussion sheet.
#include "core/repositories/message_repo.h"
#include "notifiers/message_notifier.h"
#include "providers/realtime_client_providers.h"

#include <toolkit/state/family.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>
#include <vector>

namespace oz {

[[nodiscard]] std::unique_ptr<MessageNotifier> buildMessageNotifier(tk::Ref ref);
[[nodiscard]] std::vector<Message> buildMessagesByTask(tk::Ref ref, const int &taskId);

inline const tk::Provider<std::shared_ptr<const MessageRepo>> messageRepoProvider{
    [](tk::Ref) { return std::make_shared<const MessageRepo>(); }, {.name = "messageRepoProvider"}};

inline const tk::NotifierProvider<MessageNotifier> messageNotifierProvider{&buildMessageNotifier,
                                                                           {.name = "messageNotifierProvider"}};

inline const tk::Family<int, tk::Provider<std::vector<Message>>> messagesByTaskProvider{
    &buildMessagesByTask, {.name = "messagesByTaskProvider"}};

} // namespace oz
