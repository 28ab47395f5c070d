// What the task page does: "Advance Stage" moves the task to its next stage, or opens the
// print-job panel where the next stage is printing; a milestone dot still ahead asks before
// moving to its stage; "Schedule Print" and the schedule card open the print-job panel; the barcode's copy
// control puts it on the clipboard. One move runs at a time, and a failed one says why.
#include "screens/task_page/task_screen.h"

#include "components/confirm_dialog.h"
#include "components/toast/app_toast.h"
#include "core/wire/enum_names.h"
#include "providers/task_cache_provider.h"
#include "screens/task_panel/start_print_job.h"
#include "screens/task_page/task_page_rules.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>

namespace oz {

void TaskScreen::advance()
{
    if (m_moving || !m_task || !offersAdvance(m_role, m_task->status()))
        return;
    const TaskAdvance next = taskAdvance(m_task->status());
    if (std::holds_alternative<NoAdvance>(next))
        return;
    qDebug() << "about to advance task from task screen";
    if (std::holds_alternative<AdvanceToPrintJob>(next))
        schedulePrint();
    else
        tk::launch(this, runMove(std::get<TaskStatus>(next)));
}

void TaskScreen::schedulePrint()
{
    if (m_moving || !m_task)
        return;
    tk::launch(this, runPrintJob());
}

void TaskScreen::askStage(TaskStatus stage)
{
    if (m_moving || !m_task || !isAdmin() || !milestoneAhead(stage, m_task->status()))
        return;
    tk::launch(this, runStageQuestion(stage));
}

QCoro::Task<> TaskScreen::runStageQuestion(TaskStatus stage)
{
    auto question = tk::guarded(this, confirm(this, {.title = QStringLiteral("Update Status"),
                                                     .message = QStringLiteral("Change status to \"%1\"?").arg(capitalizedName(stage)),
                                                     .accent = taskStageLook(stage).tone}));
    if (!co_await question || m_moving || !m_task || !milestoneAhead(stage, m_task->status()))
        co_return;
    const TaskAdvance move = milestoneMove(stage);
    if (std::holds_alternative<AdvanceToPrintJob>(move))
        co_await runPrintJob();
    else
        co_await runMove(std::get<TaskStatus>(move));
}

QCoro::Task<> TaskScreen::runMove(TaskStatus target)
{
    // Set before anything is sent: a second tap meanwhile starts nothing.
    setMoving(true);
    auto move = tk::guarded(this, TaskCacheProvider::setTaskState(m_ref, m_taskId, target));
    const tk::ErrorHandler onFailure = [](std::exception_ptr error) {
        AppToast::error(QStringLiteral("Couldn’t move the task"), {tk::describeError(error)});
    };
    (void)co_await tk::guardedCall(std::move(move), onFailure);
    setMoving(false);
}

QCoro::Task<> TaskScreen::runPrintJob()
{
    const tk::Ref ref = m_ref;
    const int taskId = m_taskId;
    PrintJobStart start = [ref, taskId](QString printerId) {
        return TaskCacheProvider::setTaskState(ref, taskId, TaskStatus::printing, std::move(printerId));
    };
    setMoving(true);
    auto panel = tk::guarded(this, showStartPrintJob(m_ref, this, std::move(start), m_task));
    (void)co_await panel;
    // The task holder publishes the printing task; the page follows it.
    setMoving(false);
}

void TaskScreen::copyBarcode(const QString &barcode)
{
    QGuiApplication::clipboard()->setText(barcode);
    AppToast::success(QStringLiteral("Copied to clipboard"));
}

} // namespace oz
