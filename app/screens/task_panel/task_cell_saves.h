#pragma once
// The saves behind the priority and billing cells, wherever the cells sit (the detail panel's
// rows, a task table's painted rows): the priority through the un-paged task holder, the billing
// through the default filter's cache, asking first when the billing of a printing task is
// cancelled, each reported with the toasts users read. The page that holds the Ref starts them;
// `view` ties a save to the view it was made in: once that is gone the holders still finish it,
// but nothing is shown.
//
//   connect(cell, ..., [this](BillingStatus chosen) { tk::launch(this, saveBilling(m_task, chosen)); });
//   QCoro::Task<> Panel::saveBilling(TaskRow task, BillingStatus chosen)
//   {
//       const TaskRow saved = co_await tk::guarded(this, saveTaskBilling(m_ref, this, task, chosen));
//       if (saved) show(saved);
//   }
#include "core/models/task_row.h"
#include "enums/billing_status.h"
#include "enums/task_priority.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

class QWidget;

namespace oz {

// The task with the saved priority, or a null row when the save failed (an error toast says
// why). The current priority is sent again when chosen again.
[[nodiscard]] QCoro::Task<TaskRow> saveTaskPriority(tk::Ref ref, QWidget *view, TaskRow task, TaskPriority priority);

// The task as the server left it, or a null row when nothing was saved: the status it has
// already, a question answered with none, or a failure (an error toast). A stopped print job
// and a job left printing have toasts of their own.
[[nodiscard]] QCoro::Task<TaskRow> saveTaskBilling(tk::Ref ref, QWidget *view, TaskRow task, BillingStatus status);

} // namespace oz
