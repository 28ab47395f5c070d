#include "providers/task_provider.h"

#include "providers/realtime_client_providers.h"

#include <toolkit/async/launch.h>

namespace oz {

std::shared_ptr<TaskEventFeed> buildTaskEventFeed(tk::Ref ref)
{
    return std::make_shared<TaskEventFeed>(ref.watch(taskWebSocketClientProvider));
}

TaskRow heldTaskById(tk::Ref ref, int taskId)
{
    return ref.watch(taskNotifierProvider).taskById(taskId);
}

QCoro::Task<TaskRow> fetchTaskById(tk::Ref ref, int taskId)
{
    auto lookup = ref.notifier(taskNotifierProvider).getTaskById(taskId);
    co_return co_await lookup;
}

} // namespace oz
