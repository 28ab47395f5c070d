#pragma once
// The figures of the administrator dashboard, computed afresh from the held lists at every
// rebuild: the search hits, the colour rules of tasks and printers, project progress, the key
// figures, the fleet counts, the schedule groups and the team avatars. Pure: no widgets.
#include "core/models/member.h"
#include "core/models/printer.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"
#include "enums/task_status.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

enum class AdminHitIcon { assignment, folder, printer, person };

struct AdminSearchHit {
    QString group; // "Tasks", "Projects", "Printers" or "People"
    QString title;
    QString subtitle;
    AdminHitIcon icon = AdminHitIcon::assignment;
    QColor iconColour;
    std::optional<QString> badge;
    QColor badgeColour;
    QColor badgeBackground;
};

struct AdminDashboardLists {
    const std::vector<TaskRow> &tasks;
    const std::vector<ProjectRow> &projects;
    const std::vector<Printer> &printers;
    const std::vector<Member> &members;
};

[[nodiscard]] QColor adminStatusColour(TaskStatus status);
[[nodiscard]] QColor adminStatusBackground(TaskStatus status);
// The enum name with its first letter upper-cased: "WaitingApproval".
[[nodiscard]] QString adminStatusLabel(TaskStatus status);
// Available, then busy (whatever the status), maintenance, error, offline.
[[nodiscard]] QColor adminPrinterColour(const Printer &printer);
[[nodiscard]] QColor adminPrinterBackground(const Printer &printer);

// Completed tasks among the project's ids over the number of ids; ids the list lacks count as
// not done; no ids is 0.
[[nodiscard]] double projectProgress(const Project &project, const std::vector<TaskRow> &tasks);
// The progress as a whole percent, truncated: 2 of 3 is 66.
[[nodiscard]] int projectPercent(const Project &project, const std::vector<TaskRow> &tasks);

// Hits in the order Tasks, Projects, Printers, People; none for a blank query.
[[nodiscard]] std::vector<AdminSearchHit> searchHits(const QString &query, const AdminDashboardLists &lists);
// "1 result for "x"", "2 results for "x "".
[[nodiscard]] QString searchCountLine(int count, const QString &query);
// The first occurrence of the lower-cased query in the lower-cased title: start and length
// within the title, or nothing.
struct AdminHighlight {
    int start = 0;
    int length = 0;
};
[[nodiscard]] std::optional<AdminHighlight> adminHighlight(const QString &title, const QString &query);

struct AdminKeyFigures {
    int activeJobs = 0;
    int overdue = 0;
    int printersOnline = 0;
    int printers = 0;
    int dueToday = 0;
    int dueTodayOpen = 0;
    int onShift = 0;
};
[[nodiscard]] AdminKeyFigures adminKeyFigures(const AdminDashboardLists &lists, const QDate &today);
// "All operational", "Operational" or "None operational".
[[nodiscard]] QString printersOnlineTrend(const AdminKeyFigures &figures);

struct AdminFleetCounts {
    int available = 0;
    int busy = 0;
    int maintenance = 0;
    int blocked = 0;
};
[[nodiscard]] AdminFleetCounts adminFleetCounts(const std::vector<Printer> &printers);

enum class ScheduleGroup { morning, afternoon, evening };
// Morning 0–11, afternoon 12–16, evening 17–23.
[[nodiscard]] ScheduleGroup scheduleGroupOfHour(int hour);
[[nodiscard]] QString scheduleGroupName(ScheduleGroup group);
// The name of the printer that runs the task, or "Loading Printer...".
[[nodiscard]] QString taskPrinterName(int taskId, const std::vector<Printer> &printers);

// "Ann Lee Ray" gives "AL"; an empty name "?".
[[nodiscard]] QString memberInitials(const QString &name);
// The palette entry at the name's first UTF-16 unit modulo 5.
[[nodiscard]] QColor memberAvatarColour(const QString &name);

} // namespace oz
