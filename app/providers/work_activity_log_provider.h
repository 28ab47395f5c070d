#pragma once
// The session's work activity logs: the repository and the holder over it.
#include "notifiers/work_activity_log_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

namespace oz {

inline const tk::Provider<std::shared_ptr<const WorkActivityLogRepo>> workActivityLogRepoProvider{
    [](tk::Ref) { return std::make_shared<const WorkActivityLogRepo>(); }, {.name = "workActivityLogRepoProvider"}};

inline const tk::NotifierProvider<WorkActivityLogNotifier> workActivityLogNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<WorkActivityLogNotifier>(ref.watch(workActivityLogRepoProvider)); },
    {.name = "workActivityLogNotifierProvider"}};

} // namespace oz
