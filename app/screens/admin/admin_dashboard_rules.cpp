/*
 * Computes what the dashboard shows from lists the caller holds, with nothing kept between calls.
 * Completed task ids are gathered into a set and a project's ids are looked up in it; the search
 * and the single-project functions share that path, so both show the same percentage. Colours come
 * in pairs, a strong one for the text and a pale one behind it, chosen by task status or printer
 * state. The key figures take today's date from the caller and build on the fleet counts.
 */
#include "screens/admin/admin_dashboard_rules.h"

#include "core/wire/enum_names.h"
#include "extensions/string_extension.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace oz {

namespace {

QColor adminRulesFaint(QRgb rgb)
{
    QColor colour(rgb);
    colour.setAlphaF(0.10F);
    return colour;
}

// `faint` marks a background given as a full colour that still has to be thinned to 10%; the
// others are pale already.
struct AdminPrinterLook {
    QRgb colour;
    QRgb background;
    bool faint = false;
};

// One lookup gives both colours, so text and background cannot come from different states.
AdminPrinterLook adminPrinterLook(const Printer &printer)
{
    if (printer.isAvailable())
        return {0x10B981, 0xECFDF5};
    if (printer.isBusy())
        return {0x2563EB, 0xEFF6FF};
    if (printer.status == PrinterStatus::maintenance)
        return {0xF59E0B, 0xFEF3C7};
    if (printer.status == PrinterStatus::error)
        return {0xEF4444, 0xFEE2E2};
    return {0x94A3B8, 0x94A3B8, true};
}

// Compares in place: a lower-cased copy of every field would cost a keystroke over thousands
// of tasks more than the search itself.
bool adminRulesContains(const QString &field, const QString &needle)
{
    return field.contains(needle, Qt::CaseInsensitive);
}

// A set, so that testing a project's ids costs one lookup each instead of a walk through the
// tasks.
std::unordered_set<int> adminRulesCompletedIds(const std::vector<TaskRow> &tasks)
{
    std::unordered_set<int> done;
    for (const TaskRow &task : tasks)
        if (task->status() == TaskStatus::completed)
            done.insert(task->id());
    return done;
}

double adminRulesProgress(const Project &project, const std::unordered_set<int> &completed)
{
    // Returns before the division: a project without tasks has made no progress.
    if (project.tasks.empty())
        return 0.0;
    const std::unordered_set<int> ids(project.tasks.begin(), project.tasks.end());
    const auto done = std::ranges::count_if(ids, [&](int id) { return completed.contains(id); });
    return double(done) / double(project.tasks.size());
}

// Truncated: 2 of 3 is 66.
int adminRulesPercent(double progress)
{
    return int(progress * 100.0);
}

} // namespace

// Statuses not listed share one grey. The literals have no alpha byte, which QColor(QRgb) ignores,
// giving opaque colours.
QColor adminStatusColour(TaskStatus status)
{
    switch (status) {
    case TaskStatus::designing: return QColor(0xF59E0B);
    case TaskStatus::printing: return QColor(0x2563EB);
    case TaskStatus::finishing: return QColor(0x8B5CF6);
    case TaskStatus::installing: return QColor(0x06B6D4);
    case TaskStatus::completed: return QColor(0x10B981);
    case TaskStatus::blocked: return QColor(0xEF4444);
    default: return QColor(0x94A3B8);
    }
}

// Has to list the same statuses as adminStatusColour(), or a badge would pair a coloured text with
// the grey tint.
QColor adminStatusBackground(TaskStatus status)
{
    switch (status) {
    case TaskStatus::designing: return QColor(0xFEF3C7);
    case TaskStatus::printing: return QColor(0xEFF6FF);
    case TaskStatus::finishing: return QColor(0xF3E8FF);
    case TaskStatus::installing: return QColor(0xECFEFF);
    case TaskStatus::completed: return QColor(0xECFDF5);
    case TaskStatus::blocked: return QColor(0xFEE2E2);
    default: return adminRulesFaint(0x94A3B8);
    }
}

QString adminStatusLabel(TaskStatus status)
{
    return capitalize(nameText(status));
}

QColor adminPrinterColour(const Printer &printer)
{
    return QColor(adminPrinterLook(printer).colour);
}

// The fallback grey has no pale partner, so its background is the text colour itself at 10%.
QColor adminPrinterBackground(const Printer &printer)
{
    const AdminPrinterLook look = adminPrinterLook(printer);
    return look.faint ? adminRulesFaint(look.background) : QColor(look.background);
}

// Builds the completed set at each call, which suits one project; a loop over many should build it
// once, as searchHits() does.
double projectProgress(const Project &project, const std::vector<TaskRow> &tasks)
{
    return adminRulesProgress(project, adminRulesCompletedIds(tasks));
}

int projectPercent(const Project &project, const std::vector<TaskRow> &tasks)
{
    return adminRulesPercent(projectProgress(project, tasks));
}

std::vector<AdminSearchHit> searchHits(const QString &query, const AdminDashboardLists &lists)
{
    std::vector<AdminSearchHit> hits;
    // Blankness is judged on the trimmed text, but the search uses the query as typed: "ink " with
    // its space finds "Ink jet" and not "Ink".
    if (query.trimmed().isEmpty())
        return hits;
    const QString &needle = query;
    for (const TaskRow &task : lists.tasks) {
        if (!adminRulesContains(task->name, needle) && !adminRulesContains(task->projectId, needle))
            continue;
        const TaskStatus status = task->status();
        hits.push_back({QStringLiteral("Tasks"), task->name, task->projectId, AdminHitIcon::assignment, adminStatusColour(status),
                        adminStatusLabel(status), adminStatusColour(status), adminStatusBackground(status)});
    }
    // Worked out once: each project found would otherwise go through every task again.
    const std::unordered_set<int> completed = adminRulesCompletedIds(lists.tasks);
    for (const ProjectRow &project : lists.projects) {
        if (!adminRulesContains(project->name, needle) && !adminRulesContains(project->description.value_or(QString()), needle))
            continue;
        const QString subtitle = QString::number(project->tasks.size()) + QStringLiteral(" tasks · ")
                                 + QString::number(adminRulesPercent(adminRulesProgress(*project, completed))) + QStringLiteral("% complete");
        // The empty braces leave `badge` without a value, so a project hit carries none.
        hits.push_back({QStringLiteral("Projects"), project->name, subtitle, AdminHitIcon::folder, QColor(0x2563EB), {}, {}, {}});
    }
    for (const Printer &printer : lists.printers) {
        // A printer without a location matches by name alone: the "No Location" shown in its place
        // is not searched.
        if (!adminRulesContains(printer.name, needle) && !(printer.location && adminRulesContains(*printer.location, needle)))
            continue;
        hits.push_back({QStringLiteral("Printers"), printer.name, printer.location.value_or(QStringLiteral("No Location")),
                        AdminHitIcon::printer, adminPrinterColour(printer), printer.statusName(), adminPrinterColour(printer),
                        adminPrinterBackground(printer)});
    }
    for (const Member &member : lists.members) {
        if (!adminRulesContains(member.name, needle))
            continue;
        hits.push_back({QStringLiteral("People"), member.name, QString::number(member.activeTaskIds.size()) + QStringLiteral(" active tasks"),
                        AdminHitIcon::person, QColor(0x8B5CF6), {}, {}, {}});
    }
    return hits;
}

QString searchCountLine(int count, const QString &query)
{
    return QString::number(count) + QStringLiteral(" result") + (count == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" for \"")
           + query + QLatin1Char('"');
}

std::optional<AdminHighlight> adminHighlight(const QString &title, const QString &query)
{
    if (query.isEmpty())
        return std::nullopt;
    const qsizetype at = title.toLower().indexOf(query.toLower());
    // The position counts in the lower-cased title, which can be longer than the title itself, so
    // a match may start past its end. For "Banner" and "NN" the match is at 2 and the length
    // min(2, 4) = 2.
    if (at < 0 || at >= title.size())
        return std::nullopt;
    // Lower-casing can change a title's length; the run stays inside the title.
    return AdminHighlight{int(at), int(std::min<qsizetype>(query.size(), title.size() - at))};
}

AdminKeyFigures adminKeyFigures(const AdminDashboardLists &lists, const QDate &today)
{
    AdminKeyFigures figures;
    for (const TaskRow &task : lists.tasks) {
        const TaskStatus status = task->status();
        // Blocked jobs are neither active nor overdue, yet a blocked job due today still counts in
        // `dueTodayOpen`, which leaves out completed ones alone.
        const bool open = status != TaskStatus::completed && status != TaskStatus::blocked;
        // The due moment becomes a local calendar day, so it compares with `today` by date and not
        // by hour.
        const std::optional<QDate> due = task->dueDate ? std::optional<QDate>(task->dueDate->toLocal().date()) : std::nullopt;
        if (open) {
            ++figures.activeJobs;
            if (due && *due < today)
                ++figures.overdue;
        }
        if (due && *due == today) {
            ++figures.dueToday;
            if (status != TaskStatus::completed)
                ++figures.dueTodayOpen;
        }
    }
    figures.printers = int(lists.printers.size());
    figures.printersOnline = adminFleetCounts(lists.printers).available;
    figures.onShift = int(lists.members.size());
    return figures;
}

QString printersOnlineTrend(const AdminKeyFigures &figures)
{
    // Tested first, so an empty fleet, 0 of 0, reads "None operational" and not "All operational".
    if (figures.printersOnline == 0)
        return QStringLiteral("None operational");
    return figures.printersOnline == figures.printers ? QStringLiteral("All operational") : QStringLiteral("Operational");
}

AdminFleetCounts adminFleetCounts(const std::vector<Printer> &printers)
{
    AdminFleetCounts counts;
    // The tests are independent: a busy printer with status maintenance adds to both counts, so
    // the sum can exceed the number of printers.
    for (const Printer &printer : printers) {
        counts.available += printer.isAvailable() ? 1 : 0;
        counts.busy += printer.isBusy() ? 1 : 0;
        counts.maintenance += printer.status == PrinterStatus::maintenance ? 1 : 0;
        counts.blocked += printer.status == PrinterStatus::error ? 1 : 0;
    }
    return counts;
}

ScheduleGroup scheduleGroupOfHour(int hour)
{
    if (hour < 12)
        return ScheduleGroup::morning;
    return hour < 17 ? ScheduleGroup::afternoon : ScheduleGroup::evening;
}

QString scheduleGroupName(ScheduleGroup group)
{
    // No default, so the compiler can warn when a new group lacks its name.
    switch (group) {
    case ScheduleGroup::morning: return QStringLiteral("Morning");
    case ScheduleGroup::afternoon: return QStringLiteral("Afternoon");
    case ScheduleGroup::evening: return QStringLiteral("Evening");
    }
    return {};
}

QString taskPrinterName(int taskId, const std::vector<Printer> &printers)
{
    for (const Printer &printer : printers)
        if (printer.currentJobId() == taskId)
            return printer.name;
    return QStringLiteral("Loading Printer...");
}

QString memberInitials(const QString &name)
{
    // An empty name splits into one empty piece, adds no letter and ends as "?".
    const QStringList pieces = name.split(QLatin1Char(' '));
    QString initials;
    for (qsizetype i = 0; i < std::min<qsizetype>(2, pieces.size()); ++i)
        if (!pieces[i].isEmpty())
            initials += pieces[i].front().toUpper();
    return initials.isEmpty() ? QStringLiteral("?") : initials;
}

QColor memberAvatarColour(const QString &name)
{
    static constexpr std::array<QRgb, 5> palette{0x2563EB, 0x10B981, 0x8B5CF6, 0xF59E0B, 0x06B6D4};
    // A name keeps its colour from one rebuild to the next: 'A' is 65, and 65 % 5 = 0 picks the
    // first entry; 'B' picks the second. The empty test comes before front(), which needs a
    // character.
    return QColor(palette[name.isEmpty() ? 0 : name.front().unicode() % palette.size()]);
}

} // namespace oz
