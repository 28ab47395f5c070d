#pragma once
// The minimal dashboard section, sent for every role without a section of its own, and the task
// rows that every dashboard section lists. Built once from JSON; never sent back.
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>
#include <vector>

namespace oz {

struct AssigneeSummary {
    QString id;
    QString name;

    [[nodiscard]] static AssigneeSummary fromJson(const tk::JsonNode &json);
};

struct TaskSummary {
    qint64 id = 0;
    QString name;
    QString projectName;
    QString status; // a task status name such as "waitingPrinting"
    std::optional<DateTime> dueDate;
    std::optional<QString> printerName;
    qint64 unreadCount = 0;
    std::optional<qint64> runs;

    [[nodiscard]] static TaskSummary fromJson(const tk::JsonNode &json);
};

struct MinimalProject {
    QString id;
    QString name;
    QString status;
    qint64 progressPct = 0;

    [[nodiscard]] static MinimalProject fromJson(const tk::JsonNode &json);
};

struct MinimalOverview {
    std::vector<TaskSummary> myTasks;
    std::vector<TaskSummary> unreadThreadTasks;
    std::vector<MinimalProject> myProjects;

    [[nodiscard]] static MinimalOverview fromJson(const tk::JsonNode &json);
    // Unread messages over the unread threads; the user's own tasks do not count.
    [[nodiscard]] qint64 totalUnreadMessages() const;
};

} // namespace oz
