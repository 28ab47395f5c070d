#pragma once
// The session's work activity logs: the repository and the holder over it.
#include "core/repositories/work_activity_log_repo.h"
#include "notifiers/work_activity_log_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const WorkActivityLogRepo>> workActivityLogRepoProvider;
extern const tk::NotifierProvider<WorkActivityLogNotifier> workActivityLogNotifierProvider;

} // namespace oz
