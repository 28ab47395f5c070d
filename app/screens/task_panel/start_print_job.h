#pragma once
// Opening the print-job panel of a task: the printer a job starts on, or moves to when the
// task is printing already. On a window at most 700 points wide it is a bottom sheet with a
// drag handle, on a wider one a dialog. The panel lists the printers and runs `start`, which
// does the work; it completes with true once `start` succeeded and the panel closed, false
// when it was cancelled or dismissed. While `start` runs nothing closes it.
//
//   const bool started = co_await tk::guarded(this, showStartPrintJob(m_ref, this, start, m_task));
#include "core/models/task_row.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

class QWidget;

namespace oz {

// Starts or moves the job to the printer of that id; fails with the reason shown to the user.
using PrintJobStart = std::function<QCoro::Task<>(QString printerId)>;

// Shows the panel over the navigator `context` is shown in; false at once when there is none.
[[nodiscard]] tk::Future<bool> showStartPrintJob(tk::Ref ref, QWidget *context, PrintJobStart start, TaskRow task);

} // namespace oz
