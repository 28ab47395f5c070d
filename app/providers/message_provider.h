#pragma once
// The session's message window: its repository, the holder (over the session's realtime message
// client), and the window's messages of one task for the discussion sheet.
#include "core/models/message.h"
#include "core/repositories/message_repo.h"
#include "notifiers/message_notifier.h"

#include <toolkit/state/family.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>
#include <vector>

namespace oz {

extern const tk::Provider<std::shared_ptr<const MessageRepo>> messageRepoProvider;
extern const tk::NotifierProvider<MessageNotifier> messageNotifierProvider;
extern const tk::Family<int, tk::Provider<std::vector<Message>>> messagesByTaskProvider;

} // namespace oz
