#pragma once
// The rules of a project's progress pages as values: how a stage and a job are shown, which
// jobs a stage holds, the stage chips, the overall progress, and what the add form offers and
// accepts.
#include "components/status_circle.h"
#include "core/models/progress_log.h"
#include "core/models/project.h"
#include "core/models/task_row.h"

#include <QDate>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

// The timeline says "Issues" where a stage's own page says "Has Issues"; their markers differ
// in size.
enum class ProgressPage { timeline, stage };

struct ProgressStatusLook {
    QString badge;
    QRgb badgeColour = 0;
    StatusCircleLook marker;
    friend bool operator==(const ProgressStatusLook &, const ProgressStatusLook &) = default;
};
[[nodiscard]] ProgressStatusLook progressStatusLook(ProgressStatus status, ProgressPage page);
// The job card's circle of 40.
[[nodiscard]] StatusCircleLook jobCircleLook(ProgressStatus status);

// "design" gives "Design".
[[nodiscard]] QString stageTitle(Status status);
// The stage of a log status, "Unkown" (sic, as users know it) without one.
[[nodiscard]] QString stageLabel(std::optional<Status> status);

// The dot before a job's name: blue when done, light grey while open.
inline constexpr QRgb kJobDoneDot = 0xFF2563EB;
inline constexpr QRgb kJobOpenDot = 0xFFCBD5E1;

// A job of a stage as the timeline lists it: done once the task has a completion date.
struct JobItem {
    QString name;
    bool done = false;
    friend bool operator==(const JobItem &, const JobItem &) = default;
};
// The tasks filed under the log, in task order.
[[nodiscard]] std::vector<TaskRow> tasksOfLog(const std::vector<TaskRow> &tasks, const QString &logId);
[[nodiscard]] std::vector<JobItem> jobItems(const std::vector<TaskRow> &tasks);

// "All", then each status name of the logs once, in order of first appearance, capitalised.
[[nodiscard]] QStringList stageChips(const std::vector<ProgressLog> &logs);
inline const QString kAllJobs = QStringLiteral("All");
// The project's tasks, in task order, that `keep` lets through (every one for "All").
[[nodiscard]] std::vector<TaskRow> projectJobs(const std::vector<TaskRow> &tasks, const QString &projectId, const QString &filter,
                                               const std::function<bool(const QString &filter, const Task &task)> &keep);
// The circle of a job: its status name, lower-cased, read as a progress state; pending when it
// is none.
[[nodiscard]] ProgressStatus jobCircleStatus(const Task &task);
// The stage of the first log the task is filed under, looked up among `logs`.
[[nodiscard]] QString jobStageLabel(const Task &task, const std::vector<ProgressLog> &logs);

struct OverallProgress {
    int done = 0;
    int total = 0;
    double fraction = 0;
    int percent = 0; // cut off toward zero
    friend bool operator==(const OverallProgress &, const OverallProgress &) = default;
};
// The share of the logs whose stage is finished; completion flags play no part.
[[nodiscard]] OverallProgress overallProgress(const std::vector<ProgressLog> &logs);

// The clients joined by ", ", " - " and the project's name; the name alone without clients.
[[nodiscard]] QString progressHeaderSubtitle(const Project &project);
// "Mar 5, 2026", or "No deadline set".
[[nodiscard]] QString stageDeadline(const std::optional<DateTime> &dueDate);

// Every stage but the project's own (compared lower-cased).
[[nodiscard]] std::vector<Status> offeredStatuses(const QString &projectStatus);
inline constexpr int kDescriptionLimit = 500;
// None when the description is at most 500 UTF-16 units long.
[[nodiscard]] std::optional<QString> descriptionError(const QString &description);
// "05 / 03 / 2026".
[[nodiscard]] QString pickedDateText(const QDate &day);
// The console line of a save: the stage, the trimmed description, the issue and the deadline.
[[nodiscard]] QString savingLine(Status status, const QString &description, ProgressIssue issue, const std::optional<DateTime> &dueDate);

} // namespace oz
