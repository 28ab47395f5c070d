/*
 * Decodes the designer's section into status groups and flat lists of TaskSummary rows.
 * DesignOverview::fromJson hands each nested object to its own decoder, and the queue goes on
 * through taskStatusGroups() to StatusGroup::fromJson. Totals are worked out from the decoded rows
 * when asked for.
 */
#include "core/models/dashboard/design_overview.h"

#include "core/wire/record_rules.h"

namespace oz {

std::vector<TaskStatusGroup> taskStatusGroups(const JsonReader &reader, std::string_view key)
{
    // StatusGroup::fromJson takes the row decoder as a second argument, so the lambda binds it and
    // leaves a function of one node.
    return reader.optionalList(key, [](const tk::JsonNode &entry) {
        return TaskStatusGroup::fromJson(entry, &TaskSummary::fromJson);
    });
}

qint64 taskCount(const std::vector<TaskStatusGroup> &groups)
{
    // Counts rows, not distinct tasks: groups of 2 and 3 tasks give 5 even if one task is in both.
    // No groups give 0.
    qint64 count = 0;
    for (const TaskStatusGroup &group : groups)
        count += qint64(group.tasks.size());
    return count;
}

DesignQueue DesignQueue::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "DesignQueue");
    return {.statusGroups = taskStatusGroups(r, "statusGroups"),
            .revisionTasks = recordList<TaskSummary>(r, "revisionTasks")};
}

DesignHandoff DesignHandoff::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "DesignHandoff");
    return {.readyForPrintCount = r.defaulted<qint64>("readyForPrintCount", 0),
            .missingSpecTasks = recordList<TaskSummary>(r, "missingSpecTasks"),
            .multiSpecTasks = recordList<TaskSummary>(r, "multiSpecTasks")};
}

DesignAttention DesignAttention::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "DesignAttention");
    return {.stalledApprovalTasks = recordList<TaskSummary>(r, "stalledApprovalTasks"),
            .blockedOrPausedTasks = recordList<TaskSummary>(r, "blockedOrPausedTasks")};
}

DesignMessages DesignMessages::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "DesignMessages");
    return {.unreadThreadTasks = recordList<TaskSummary>(r, "unreadThreadTasks")};
}

qint64 DesignMessages::totalUnreadCount() const
{
    // Counts messages, not threads: two tasks with 3 and 1 unread give 4.
    return sumOf(unreadThreadTasks, &TaskSummary::unreadCount);
}

DesignOverview DesignOverview::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "DesignOverview");
    DesignOverview overview{.myQueue = requiredRecord<DesignQueue>(r, "myQueue"),
                            .handoff = requiredRecord<DesignHandoff>(r, "handoff"),
                            .attention = requiredRecord<DesignAttention>(r, "attention"),
                            .messages = requiredRecord<DesignMessages>(r, "messages"),
                            .upcomingDeadlines = recordList<TaskSummary>(r, "upcomingDeadlines")};
    // May be missing, but a value of the wrong type fails the section although nothing keeps it.
    r.checkOptional<qint64>("weeklyThroughput");
    return overview;
}

} // namespace oz
