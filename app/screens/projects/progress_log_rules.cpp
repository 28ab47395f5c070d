/*
 * Works out what the progress log's pages show: the look of each status, the tasks and chips to
 * list, the totals, and the texts for labels, dates and errors. The functions keep no state and
 * leave their arguments unchanged; lists come back as new ones in the order of their source.
 */
#include "screens/projects/progress_log_rules.h"

#include "core/theme/theme_tokens.h"
#include "screens/projects/project_details_rules.h"

#include <algorithm>

namespace oz {
namespace {

// Opaque ARGB values, used for pending where the other statuses take theme colours.
constexpr QRgb kPendingBadge = 0xFF94A3B8;
constexpr QRgb kPendingMarker = 0xFFE2E8F0;

} // namespace

// The page sets the marker's size and the status then adds its fill and mark. On the timeline
// `issues` gives a marker 32 wide with the text "Issues"; elsewhere it is 56 wide and reads "Has
// Issues". Pending leaves the switch for the shared return at the end.
ProgressStatusLook progressStatusLook(ProgressStatus status, ProgressPage page)
{
    const bool timeline = page == ProgressPage::timeline;
    StatusCircleLook marker = timeline ? StatusCircleLook{.diameter = 32, .bar = QSizeF(12, 2), .border = 3, .shadowOpacity = 0.20}
                                       : StatusCircleLook{.diameter = 56, .bar = QSizeF(22.4, 3), .barRadius = 2, .markSide = 28,
                                                          .shadowOpacity = 0.30};
    if (timeline)
        marker.markSide = 16;
    switch (status) {
    case ProgressStatus::completed:
        marker.fill = colours::kPrimary;
        marker.mark = StatusMark::check;
        return {QStringLiteral("Completed"), colours::kPrimary, marker};
    case ProgressStatus::issues:
        marker.fill = colours::kDanger;
        marker.mark = StatusMark::exclamation;
        return {timeline ? QStringLiteral("Issues") : QStringLiteral("Has Issues"), colours::kDanger, marker};
    case ProgressStatus::inProgress:
        marker.fill = colours::kWarning;
        marker.mark = StatusMark::bar;
        return {QStringLiteral("In Progress"), colours::kWarning, marker};
    case ProgressStatus::pending:
        break;
    }
    marker.fill = kPendingMarker;
    marker.mark = StatusMark::none;
    return {QStringLiteral("Pending"), kPendingBadge, marker};
}

StatusCircleLook jobCircleLook(ProgressStatus status)
{
    // Matches the 40 by 40 rectangle JobCardDelegate::paint() draws the circle in, so the two must
    // change together.
    static constexpr int kSide = 40;
    switch (status) {
    case ProgressStatus::completed:
        return {.diameter = kSide, .fill = colours::kPrimary, .mark = StatusMark::check};
    case ProgressStatus::issues:
        return {.diameter = kSide, .fill = colours::kDanger, .mark = StatusMark::exclamation};
    case ProgressStatus::inProgress:
        return {.diameter = kSide, .fill = colours::kWarning, .mark = StatusMark::bar, .bar = QSizeF(16, 3), .barRadius = 1.5};
    case ProgressStatus::pending:
        break;
    }
    return {.diameter = kSide, .fill = kPendingMarker};
}

QString stageTitle(Status status)
{
    return capitalizedName(status);
}

QString stageLabel(std::optional<Status> status)
{
    return status ? stageTitle(*status) : QStringLiteral("Unkown");
}

// A task can hold several log ids, and is then returned for each of those logs.
std::vector<TaskRow> tasksOfLog(const std::vector<TaskRow> &tasks, const QString &logId)
{
    std::vector<TaskRow> filed;
    std::ranges::copy_if(tasks, std::back_inserter(filed),
                         [&](const TaskRow &task) { return std::ranges::find(task->progressLogs, logId) != task->progressLogs.end(); });
    return filed;
}

std::vector<JobItem> jobItems(const std::vector<TaskRow> &tasks)
{
    std::vector<JobItem> items;
    // A job counts as done when it has a completion date; its status is not consulted.
    for (const TaskRow &task : tasks)
        items.push_back({task->name, task->dateCompleted.has_value()});
    return items;
}

QStringList stageChips(const std::vector<ProgressLog> &logs)
{
    // The chip for all jobs comes first even without logs. Stages that repeat get one chip, at the
    // place of their first log: stages A, B, A give all, A, B.
    QStringList chips{kAllJobs};
    for (const ProgressLog &log : logs) {
        const QString chip = stageTitle(log.status);
        if (!chips.contains(chip))
            chips.append(chip);
    }
    return chips;
}

std::vector<TaskRow> projectJobs(const std::vector<TaskRow> &tasks, const QString &projectId, const QString &filter,
                                 const std::function<bool(const QString &, const Task &)> &keep)
{
    std::vector<TaskRow> jobs;
    std::ranges::copy_if(tasks, std::back_inserter(jobs), [&](const TaskRow &task) {
        // The project is tested first, so `keep` is asked only about this project's tasks. With
        // the kAllJobs filter it is not called at all and may be empty.
        return task->projectId == projectId && (filter == kAllJobs || keep(filter, *task));
    });
    return jobs;
}

ProgressStatus jobCircleStatus(const Task &task)
{
    const QString name = task.statusName().toLower();
    return enumFromName<ProgressStatus>(name.toStdString()).value_or(ProgressStatus::pending);
}

QString jobStageLabel(const Task &task, const std::vector<ProgressLog> &logs)
{
    if (task.progressLogs.empty())
        return stageLabel(std::nullopt);
    // Only the first of the task's log ids decides the label. If that id is not among `logs`, the
    // label is the same as for a task without any.
    const QString &first = *task.progressLogs.begin();
    const auto log = std::ranges::find(logs, first, &ProgressLog::id);
    return stageLabel(log == logs.end() ? std::nullopt : std::optional<Status>(log->status));
}

OverallProgress overallProgress(const std::vector<ProgressLog> &logs)
{
    OverallProgress progress;
    progress.total = int(logs.size());
    progress.done = int(std::ranges::count(logs, Status::finished, &ProgressLog::status));
    // Guards the division when there are no logs. With 1 of 3 logs finished, done is 1, total 3
    // and the fraction about 0.33.
    progress.fraction = progress.total == 0 ? 0.0 : double(progress.done) / progress.total;
    progress.percent = completionPercent(progress.done, progress.total);
    return progress;
}

QString progressHeaderSubtitle(const Project &project)
{
    const QString clients = project.clientNames();
    // The separator appears only when there are client names to put before it.
    return clients.isEmpty() ? project.name : clients + QStringLiteral(" - ") + project.name;
}

QString stageDeadline(const std::optional<DateTime> &dueDate)
{
    return dueDate ? formatDateLong(dueDate->date()) : QStringLiteral("No deadline set");
}

// Offers the statuses in the enum's order, leaving out the project's own. A project status that
// matches no name removes nothing, so the full list is offered.
std::vector<Status> offeredStatuses(const QString &projectStatus)
{
    std::vector<Status> offered;
    const QString own = projectStatus.toLower();
    for (Status status : enumValues<Status>()) {
        if (nameText(status) != own)
            offered.push_back(status);
    }
    return offered;
}

std::optional<QString> descriptionError(const QString &description)
{
    // A text of exactly the limit passes. The length counts UTF-16 units, so an emoji outside the
    // basic plane counts as 2, and surrounding spaces count too, though savingLine() trims them.
    if (description.size() > kDescriptionLimit)
        return QStringLiteral("Description can't exceed 500 characters.");
    return std::nullopt;
}

QString pickedDateText(const QDate &day)
{
    // 7 January 2027 gives "07 / 01 / 2027".
    return day.toString(QStringLiteral("dd / MM / yyyy"));
}

QString savingLine(Status status, const QString &description, ProgressIssue issue, const std::optional<DateTime> &dueDate)
{
    // One arg() call with all four values fills the places in a single pass, so a "%3" typed in
    // the description stays as it is; chained calls would replace it.
    return QStringLiteral("Saving progress update: {status: %1, description: %2, issue: %3, dueDate: %4}")
        .arg(nameText(status), description.trimmed(), nameText(issue), dueDate ? dueDate->toIso8601String() : QStringLiteral("null"));
}

} // namespace oz
