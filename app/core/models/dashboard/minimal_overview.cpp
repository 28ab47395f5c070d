/*
 * Decodes the minimal section and the task, assignee and project rows. TaskSummary::fromJson reads
 * the fields it keeps into locals, checks the others in between, and builds the row at the end, so
 * a bad field fails the row even when the struct has no place for it.
 */
#include "core/models/dashboard/minimal_overview.h"

#include "core/wire/record_rules.h"


namespace oz {

AssigneeSummary AssigneeSummary::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AssigneeSummary");
    AssigneeSummary assignee{.id = r.required<QString>("id"), .name = r.required<QString>("name")};
    r.checkOptional<QString>("colorHex");
    return assignee;
}

TaskSummary TaskSummary::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "TaskSummary");
    const auto id = r.required<qint64>("id");
    auto name = r.required<QString>("name");
    r.check<QString>("projectId");
    auto projectName = r.required<QString>("projectName");
    auto status = r.required<QString>("status");
    auto dueDate = r.optional<DateTime>("dueDate");
    // Checked only. The assignees decoded next are thrown away too, yet one assignee without an id
    // fails the whole task.
    r.checkOptional<qint64>("priority");
    (void)recordList<AssigneeSummary>(r, "assignees");
    r.checkOptional<QString>("printerId");
    auto printerName = r.optional<QString>("printerName");
    const auto unreadCount = r.defaulted<qint64>("unreadCount", 0);
    r.checkOptional<qint64>("messageCount");
    r.checkOptional<bool>("hasCompletePrintSpec");
    r.checkOptional<qint64>("productionDuration");
    r.checkOptional<DateTime>("actualProductionStartTime");
    r.checkOptional<DateTime>("actualProductionEndTime");
    // Stays empty when missing, which differs from a sent 0; unreadCount falls back to 0 instead,
    // so it can be summed without a test.
    const auto runs = r.optional<qint64>("runs");
    return {.id = id, .name = std::move(name), .projectName = std::move(projectName), .status = std::move(status),
            .dueDate = dueDate, .printerName = std::move(printerName), .unreadCount = unreadCount, .runs = runs};
}

MinimalProject MinimalProject::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "MinimalProject");
    return {.id = r.required<QString>("id"), .name = r.required<QString>("name"),
            .status = r.required<QString>("status"), .progressPct = r.defaulted<qint64>("progressPct", 0)};
}

MinimalOverview MinimalOverview::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "MinimalOverview");
    return {.myTasks = recordList<TaskSummary>(r, "myTasks"),
            .unreadThreadTasks = recordList<TaskSummary>(r, "unreadThreadTasks"),
            .myProjects = recordList<MinimalProject>(r, "myProjects")};
}

qint64 MinimalOverview::totalUnreadMessages() const
{
    // Threads with 2 and 5 unread messages give 7; a task listed twice would count twice.
    return sumOf(unreadThreadTasks, &TaskSummary::unreadCount);
}

} // namespace oz
