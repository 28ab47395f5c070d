/*
 * Builds the session's activity log holder over a shared repository.
 */
#include "providers/work_activity_log_provider.h"

namespace oz {

const tk::Provider<std::shared_ptr<const WorkActivityLogRepo>> workActivityLogRepoProvider{
    [](tk::Ref) { return std::make_shared<const WorkActivityLogRepo>(); }, {.name = "workActivityLogRepoProvider"}};

// Watching the repository means that replacing it, as an override does, also builds a new holder.
const tk::NotifierProvider<WorkActivityLogNotifier> workActivityLogNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<WorkActivityLogNotifier>(ref.watch(workActivityLogRepoProvider)); },
    {.name = "workActivityLogNotifierProvider"}};

} // namespace oz
