#pragma once
// Holds the work activity logs that task screens filter per task. Nothing fills it yet: the
// list stays empty for the session. Owned by workActivityLogNotifierProvider.
#include "core/models/work_activity_log.h"
#include "core/repositories/work_activity_log_repo.h"

#include <toolkit/state/state_notifier.h>

#include <memory>
#include <vector>

namespace oz {

class WorkActivityLogNotifier final : public tk::StateNotifier<std::vector<WorkActivityLog>>
{
public:
    explicit WorkActivityLogNotifier(std::shared_ptr<const WorkActivityLogRepo> repo)
        : StateNotifier({}), m_repo(std::move(repo))
    {
    }

private:
    std::shared_ptr<const WorkActivityLogRepo> m_repo;
};

} // namespace oz
