#pragma once
// The REST gateway for production tasks. Holds no state: each operation sends one request
// through ApiClient::http(), checks the status itself and decodes the reply (off the GUI thread)
// or fails. Failures are a GeneralError (a message) or a bare std::runtime_error text, as each
// operation says. The task holders share the instance of taskRepoProvider.
#include "core/models/print_spec.h"
#include "core/models/task.h"
#include "core/models/task_counts.h"
#include "core/models/task_row.h"
#include "core/wire/date_time.h"
#include "enums/billing_status.h"
#include "enums/task_priority.h"
#include "enums/task_status.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

class TaskRepo final
{
public:
    static inline const char *kMoveFailed = "Failed to move the task to another stage";
    static inline const char *kUnassignFailed = "Failed to take the printer off this job";
    static inline const char *kBillingFailed = "Failed to update the billing status";
    static inline const char *kStartPrintFailed = "Could not start the print job. Please try again.";
    static inline const char *kDeleteFailed = "Failed to delete task";
    static inline const char *kUpdateFailed = "Failed to update the task";

    struct Update {
        std::optional<DateTime> date;
        std::optional<int> deletePrintSpecId;
        std::optional<QString> name;
        std::optional<std::vector<PrintSpec>> newPrintSpecs;
        std::optional<TaskPriority> priority;
        std::optional<std::vector<PrintSpec>> updatedPrintSpecs;
    };

    // GET "/tasks/<id>": 200 the task, 204 a null row; otherwise GeneralError "Failed to fetch task: " + body.
    [[nodiscard]] QCoro::Task<TaskRow> getTaskById(int taskId) const;
    // GET "/tasks": GeneralError "Failed to load tasks: " + body unless 200.
    [[nodiscard]] QCoro::Task<std::vector<TaskRow>> fetchAllTasks() const;
    // GET "/tasks/production/today", the reply's "tasks".
    [[nodiscard]] QCoro::Task<std::vector<TaskRow>> getProductionScheduleToday() const;
    // PUT "/tasks/<id>/progress-stage"; bare text on failure.
    [[nodiscard]] QCoro::Task<> progressStage(int taskId, TaskStatus newStatus, bool isStageForward) const;
    // PUT "/tasks/<id>/unassign-printer"; bare text on failure.
    [[nodiscard]] QCoro::Task<> unassignPrinter(int taskId, TaskStatus status) const;
    // PATCH "/tasks/<id>/read"; the reply's "message" as bare text on failure.
    [[nodiscard]] QCoro::Task<> updateMessageReadStatus(std::optional<int> lastSeenMessageId, int taskId) const;

    // One stage's lane, from its start: GET "/tasks/v2/cached?" ["projectId=<id>"] "&status=<stage>".
    [[nodiscard]] QCoro::Task<std::vector<TaskRow>> fetchV2(std::optional<QString> projectId, TaskStatus status) const;
    // GET "/tasks/v2/counts"; keys naming no stage are skipped; the body's "error" as bare text on failure.
    [[nodiscard]] QCoro::Task<TaskCounts> getCounts() const;

    // PUT "/tasks/<id>" with every key of the edit, nulls included, in the wire's order.
    [[nodiscard]] QCoro::Task<> update(Task task, Update fields) const;
    // PUT "/tasks/<id>/billing-status"; true only when the reply says "stoppedPrinting": true.
    [[nodiscard]] QCoro::Task<bool> setBillingStatus(int taskId, BillingStatus status, bool stopPrinting) const;
    // POST "/tasks/<id>/start-print".
    [[nodiscard]] QCoro::Task<> startPrint(QString printerId, int taskId) const;
    // DELETE "/projects/tasks/<id>/"; GeneralError kDeleteFailed unless 200.
    [[nodiscard]] QCoro::Task<> deleteTask(int taskId) const;

    // The body of update(), exposed for its own tests of key order.
    [[nodiscard]] static tk::Json updateBody(const Update &fields);
    // The reply's "message" when it is a non-empty text, else `fallback` (also for a body that
    // is not a JSON object). Never fails.
    [[nodiscard]] static QString messageOf(const QString &body, const QString &fallback);
};

} // namespace oz
