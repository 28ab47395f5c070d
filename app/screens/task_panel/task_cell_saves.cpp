/*
 * Runs the two saves as coroutines that answer with the saved row, or with a null row when there
 * is nothing new to show. Both guard the provider's call with the view and hand its failure to a
 * toast. The billing save may first ask about the running print job, and the answer travels to the
 * cache together with the new status.
 */
#include "screens/task_panel/task_cell_saves.h"

#include "components/toast/app_toast.h"
#include "components/toast/failure_toast.h"
#include "providers/printer_provider.h"
#include "providers/task_cache_provider.h"
#include "screens/task_panel/cancel_billing_dialog.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>

#include <QWidget>

#include <algorithm>

namespace oz {
namespace {

// The nickname of the printer the task is on, when the printers holder knows it.
std::optional<QString> printerNicknameOf(const PrinterState &printers, const Task &task)
{
    if (!task.printerId)
        return std::nullopt;
    const auto printer = std::ranges::find(printers.printers, *task.printerId, &Printer::id);
    // A printer missing from the held list gives none, just as a task without a printer does.
    return printer == printers.printers.end() ? std::nullopt : std::optional<QString>(printer->nickname);
}

} // namespace

QCoro::Task<TaskRow> saveTaskPriority(tk::Ref ref, QWidget *view, TaskRow task, TaskPriority priority)
{
    const tk::ErrorHandler failed = failureToast(QStringLiteral("Couldn’t update the priority"));
    auto saving = tk::guarded(view, TaskCacheProvider::setPriority(ref, task, priority));
    // A failed save leaves the optional empty; value_or turns that into the null row.
    co_return (co_await tk::guardedCall(std::move(saving), failed)).value_or(TaskRow());
}

QCoro::Task<TaskRow> saveTaskBilling(tk::Ref ref, QWidget *view, TaskRow task, BillingStatus status)
{
    // Reads through the row at once, so the caller must not pass a null one.
    if (status == task->billingStatus)
        co_return TaskRow();
    bool stopPrinting = false;
    if (status == BillingStatus::cancelled && task->status() == TaskStatus::printing) {
        const std::optional<QString> nickname = printerNicknameOf(ref.read(printerNotifierProvider), *task);
        auto asking = tk::guarded(view, confirmCancelBillingWhilePrinting(view, *task, nickname));
        const std::optional<CancelPrintingChoice> choice = co_await asking;
        // Leaving here sends nothing, so the billing status stays as it was.
        if (!choice)
            co_return TaskRow();
        stopPrinting = *choice == CancelPrintingChoice::stopPrinting;
    }
    const tk::ErrorHandler failed = failureToast(QStringLiteral("Couldn’t update the billing status"));
    auto saving = tk::guarded(view, TaskCacheProvider::setBillingStatus(ref, task, status, stopPrinting));
    const std::optional<TaskCacheNotifier::BillingChange> change = co_await tk::guardedCall(std::move(saving), failed);
    if (!change)
        co_return TaskRow();
    // The toast follows what came back, not what was asked for: stoppedPrinting and the returned
    // task's own status decide the wording.
    if (change->stoppedPrinting)
        AppToast::success(QStringLiteral("Billing cancelled · print job stopped"), {QStringLiteral("Back to Hand to Printing")});
    else if (status == BillingStatus::cancelled && change->task->status() == TaskStatus::printing)
        AppToast::info(QStringLiteral("Billing cancelled · still printing"), {QStringLiteral("Finish or stop the job from the task panel.")});
    TaskRow saved = change->task;
    co_return saved;
}

} // namespace oz
