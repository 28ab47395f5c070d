#pragma once
// The session's inbox: the activity repository and the inbox holder, kept for the whole
// sign-in session.
#include "core/repositories/activity_repo.h"
#include "notifiers/inbox_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const ActivityRepo>> activityRepoProvider;
extern const tk::NotifierProvider<InboxNotifier> inboxNotifierProvider;

} // namespace oz
