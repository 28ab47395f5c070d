// The task panel's stage operations: advancing, jumping to a milestone, re-initializing,
// moving back through the menu, and wrapping up the print of a task whose billing was
// cancelled. Each checks the billing lock first, asks the task cache, reports with a toast,
// and touches the panel after a wait only while it is still shown.
#include "screens/task_panel/detail_panel.h"

#include "components/toast/app_toast.h"
#include "components/toast/failure_toast.h"
#include "providers/task_cache_provider.h"
#include "screens/task_panel/action_bar.h"
#include "screens/task_panel/action_bar_content.h"
#include "screens/task_panel/action_secondary_button.h"
#include "screens/task_panel/stage_back_menu.h"
#include "screens/task_panel/stage_back_rules.h"
#include "states/stage_move_rules.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <utility>

namespace oz {
namespace {

bool isPausedOrBlocked(TaskStatus status)
{
    return status == TaskStatus::paused || status == TaskStatus::blocked;
}

} // namespace

ActionBarFacts DetailPanel::actionBarFacts() const
{
    const Task &task = *m_task;
    const std::optional<TaskStatus> next = nextStage(task.status());
    const bool pausedOrBlocked = isPausedOrBlocked(task.status());
    // A task waiting for print moves on only through a print job.
    return {.status = task.status(),
            .billing = task.billingStatus,
            .next = next,
            .mayAdvance = pausedOrBlocked || (next && *next != TaskStatus::printing),
            .pausedOrBlocked = pausedOrBlocked,
            .hasEarlierStages = !previousStatuses(task.status()).empty(),
            .busy = m_advancing,
            .isAdmin = m_user && m_user->isAdmin()};
}

bool DetailPanel::stagingLocked()
{
    if (m_task->billingStatus != BillingStatus::cancelled)
        return false;
    AppToast::warning(QStringLiteral("Stages are locked"),
                      {m_task->status() == TaskStatus::printing ? QStringLiteral("Billing is cancelled: finish or stop the print job below.")
                                                                : QStringLiteral("Change the billing status to move this task again.")});
    return true;
}

void DetailPanel::onAdvanceTask(bool mayAdvance, std::optional<TaskStatus> newStage)
{
    if (!mayAdvance || m_advancing)
        return;
    if (stagingLocked())
        return;
    // Set before anything is sent: a second tap meanwhile starts nothing.
    m_advancing = true;
    render();
    tk::launch(this, advance(m_task, newStage));
}

QCoro::Task<> DetailPanel::advance(TaskRow task, std::optional<TaskStatus> newStage)
{
    const tk::ErrorHandler failed = failureToast(QStringLiteral("Couldn’t move the task"));
    auto progressing = progressTaskStage(task, newStage);
    // A plain advance leaves the task to its host; a chosen milestone shows at once.
    if (co_await tk::guardedCall(std::move(progressing), failed) && newStage)
        showMovedStage(task->id(), *newStage);
    m_advancing = false;
    render();
}

QCoro::Task<> DetailPanel::progressTaskStage(TaskRow task, std::optional<TaskStatus> target)
{
    if (!target) {
        if (task->status() == TaskStatus::completed) {
            AppToast::info(QStringLiteral("No next stage from current phase"));
            co_return;
        }
        target = isPausedOrBlocked(task->status()) ? std::optional(TaskStatus::pending) : nextStage(task->status());
        if (!target)
            co_return;
    }
    auto moving = tk::guarded(this, TaskCacheProvider::setTaskState(m_ref, task->id(), *target, std::nullopt, true));
    co_await moving;
    render();
    if (m_host.onTaskChanged)
        m_host.onTaskChanged();
}

void DetailPanel::showStageBackMenu()
{
    if (stagingLocked())
        return;
    std::vector<TaskStatus> earlier = previousStatuses(m_task->status());
    if (earlier.empty())
        return;
    QWidget *button = m_actionBar->moveBackButton();
    if (!button->isVisible())
        return;
    m_backMenuClosed = false;
    // The menu lies on the overlay, which may outlive the panel: it reaches the panel only
    // while the panel is there.
    const QPointer<DetailPanel> panel(this);
    m_backMenu = openStageBackMenu(
        button, std::move(earlier),
        [panel](TaskStatus status) {
            if (!panel)
                return;
            panel->m_backMenuClosed = true;
            panel->stageBackTo(status);
        },
        [panel] {
            // One tap beside the menu closes it once, however many taps reach the barrier.
            if (!panel || std::exchange(panel->m_backMenuClosed, true))
                return;
            if (panel->m_backMenu)
                panel->m_backMenu->close();
        },
        m_theme);
}

void DetailPanel::stageBackTo(TaskStatus status)
{
    if (stagingLocked())
        return;
    tk::launch(this, moveBack(m_task, status));
}

QCoro::Task<> DetailPanel::moveBack(TaskRow task, TaskStatus status)
{
    const tk::ErrorHandler failed = failureToast(QStringLiteral("Couldn’t move the task back"));
    auto moving = tk::guarded(this, TaskCacheProvider::setTaskState(m_ref, task->id(), status, std::nullopt, false));
    if (!co_await tk::guardedCall(std::move(moving), failed))
        co_return;
    showMovedStage(task->id(), status);
    if (m_host.onTaskChanged)
        m_host.onTaskChanged();
}

void DetailPanel::wrapUpCancelledPrint(TaskStatus target)
{
    if (m_advancing || !m_task->canStageTo(target))
        return;
    m_advancing = true;
    render();
    tk::launch(this, wrapUp(m_task, target));
}

QCoro::Task<> DetailPanel::wrapUp(TaskRow task, TaskStatus target)
{
    const bool finished = target == TaskStatus::printingCompleted;
    const tk::ErrorHandler failed = failureToast(QStringLiteral("Couldn’t update the print job"));
    auto moving = tk::guarded(this, TaskCacheProvider::setTaskState(m_ref, task->id(), target, std::nullopt, finished));
    if (co_await tk::guardedCall(std::move(moving), failed)) {
        showMovedStage(task->id(), target);
        if (finished)
            AppToast::success(QStringLiteral("Printing complete"), {QStringLiteral("Off the printer; billing stays cancelled")});
        else
            AppToast::success(QStringLiteral("Print job stopped"), {QStringLiteral("Back to Hand to Printing; billing stays cancelled")});
        if (m_host.onTaskChanged)
            m_host.onTaskChanged();
    }
    m_advancing = false;
    render();
}

void DetailPanel::showMovedStage(int taskId, TaskStatus status)
{
    const TaskRow held = TaskCacheProvider::showMovedStage(m_ref, taskId, status);
    // A task no holder keeps shows its new stage all the same; another task shown by now
    // keeps its own.
    if (m_task->id() != taskId || m_task->status() == status)
        return;
    if (held) {
        adopt(held);
        return;
    }
    Task moved = *m_task;
    moved.setStatus(status);
    adopt(makeTaskRow(std::move(moved)));
}

} // namespace oz
