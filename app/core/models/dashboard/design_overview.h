#pragma once
// The designer's dashboard section: the queue by status, the hand-off to printing, stalled work,
// unread discussions and deadlines. Also StatusGroup, a group of rows under one status.
#include "core/models/dashboard/minimal_overview.h"
#include "core/wire/json_reader.h"

#include <functional>

namespace oz {

template<class Item>
struct StatusGroup {
    QString status; // a task status name such as "waitingPrinting"
    std::vector<Item> tasks;

    [[nodiscard]] static StatusGroup fromJson(const tk::JsonNode &json, const std::function<Item(const tk::JsonNode &)> &decodeItem)
    {
        const JsonReader r(json, "StatusGroup");
        auto status = r.required<QString>("status");
        return {.status = std::move(status), .tasks = r.optionalList("tasks", decodeItem)};
    }
};

using TaskStatusGroup = StatusGroup<TaskSummary>;

// The status groups under `key`, each holding TaskSummary rows; missing or null gives none.
[[nodiscard]] std::vector<TaskStatusGroup> taskStatusGroups(const JsonReader &reader, std::string_view key);
// The number of tasks over all groups.
[[nodiscard]] qint64 taskCount(const std::vector<TaskStatusGroup> &groups);

struct DesignQueue {
    std::vector<TaskStatusGroup> statusGroups;
    std::vector<TaskSummary> revisionTasks;

    [[nodiscard]] static DesignQueue fromJson(const tk::JsonNode &json);
    // Tasks over the status groups; revision tasks do not count.
    [[nodiscard]] qint64 allTasksCount() const { return taskCount(statusGroups); }
};

struct DesignHandoff {
    qint64 readyForPrintCount = 0;
    std::vector<TaskSummary> missingSpecTasks;
    std::vector<TaskSummary> multiSpecTasks;

    [[nodiscard]] static DesignHandoff fromJson(const tk::JsonNode &json);
    [[nodiscard]] bool hasPendingWork() const { return !missingSpecTasks.empty() || !multiSpecTasks.empty(); }
};

struct DesignAttention {
    std::vector<TaskSummary> stalledApprovalTasks;
    std::vector<TaskSummary> blockedOrPausedTasks;

    [[nodiscard]] static DesignAttention fromJson(const tk::JsonNode &json);
    [[nodiscard]] bool hasIssues() const { return stalledApprovalTasks.size() + blockedOrPausedTasks.size() > 0; }
};

struct DesignMessages {
    std::vector<TaskSummary> unreadThreadTasks;

    [[nodiscard]] static DesignMessages fromJson(const tk::JsonNode &json);
    [[nodiscard]] qint64 totalUnreadCount() const;
};

struct DesignOverview {
    DesignQueue myQueue;
    DesignHandoff handoff;
    DesignAttention attention;
    DesignMessages messages;
    std::vector<TaskSummary> upcomingDeadlines;

    [[nodiscard]] static DesignOverview fromJson(const tk::JsonNode &json);
};

} // namespace oz
