#pragma once
// One entry of a project's progress history: the stage it records, what holds it up, dates and
// whether it is done.
#include "core/wire/date_time.h"
#include "enums/progress_issue.h"
#include "enums/progress_status.h"
#include "enums/status.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

struct ProgressLog final {
    struct NewLog {
        std::optional<QString> description;
        std::optional<DateTime> dueDate;
        ProgressIssue issue = ProgressIssue::none;
        QString projectId;
        Status status = Status::planning;
    };

    [[nodiscard]] static ProgressLog fromJson(const tk::JsonNode &json);
    // A random (v4) id, started now, not completed.
    [[nodiscard]] static ProgressLog create(NewLog log);
    // The creation request's body.
    [[nodiscard]] tk::Json toJson() const;

    [[nodiscard]] bool hasIssues() const { return issue != ProgressIssue::none; }
    // Completed wins over an issue.
    [[nodiscard]] ProgressStatus progressStatus() const;

    QString id;
    QString projectId;
    Status status = Status::planning;
    std::optional<QString> description;
    std::optional<DateTime> dueDate;
    DateTime startDate;
    ProgressIssue issue = ProgressIssue::none;
    bool isCompleted = false;
    std::optional<DateTime> completedAt;

    friend bool operator==(const ProgressLog &, const ProgressLog &) = default;
};

} // namespace oz
