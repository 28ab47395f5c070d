// The task panel's print job: the Overview's cards open the print-job panel, whose start goes
// through the task cache (the server starts the job, the cache marks the task printing on that
// printer, the printer holder takes the job), and the panel then shows the task printing.
#include "screens/task_panel/detail_panel.h"

#include "core/models/user_permissions.h"
#include "providers/task_cache_provider.h"
#include "screens/task_panel/start_print_job.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <memory>

namespace oz {

bool DetailPanel::maySchedulePrint() const
{
    return m_user && can(m_user, UserPermission::schedulePrintAction);
}

void DetailPanel::startPrintJob()
{
    if (stagingLocked())
        return;
    tk::launch(this, runPrintJob(m_task));
}

QCoro::Task<> DetailPanel::runPrintJob(TaskRow task)
{
    const tk::Ref ref = m_ref;
    const int taskId = task->id();
    auto chosen = std::make_shared<QString>();
    PrintJobStart start = [ref, taskId, chosen](QString printerId) {
        *chosen = printerId;
        return TaskCacheProvider::setTaskState(ref, taskId, TaskStatus::printing, std::move(printerId));
    };
    auto panel = tk::guarded(this, showStartPrintJob(m_ref, this, std::move(start), task));
    const bool started = co_await panel;
    if (!started)
        co_return;
    // The cache's copy is printing on that printer now; a task no holder keeps is shown so too,
    // until its host brings the task as the server has it.
    if (m_task->id() == taskId) {
        if (const TaskRow held = m_ref.read(taskCacheProvider(TaskFilter{})).shownTask(taskId)) {
            adopt(held);
        } else if (m_task->status() != TaskStatus::printing || m_task->printerId != *chosen) {
            Task printing = *m_task;
            printing.printerId = *chosen;
            // A moved job keeps its start time.
            if (printing.status() != TaskStatus::printing)
                printing.setStatus(TaskStatus::printing);
            adopt(makeTaskRow(std::move(printing)));
        }
    }
    render();
    if (m_host.onTaskChanged)
        m_host.onTaskChanged();
}

} // namespace oz
