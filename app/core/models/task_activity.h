#pragma once
// One entry of the user's inbox: something that happened to a task, who did it, and the
// details the server keeps in its metadata. Immutable; marking it seen builds a new one.
#include "core/models/record_color.h"
#include "core/wire/date_time.h"
#include "enums/activity_type.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

struct TaskActivity final {
    [[nodiscard]] static TaskActivity fromJson(const tk::JsonNode &json);

    [[nodiscard]] TaskActivity seen() const;

    // Metadata readers: their default when there is no metadata; DecodeError for a value of the
    // wrong kind.
    [[nodiscard]] std::optional<QString> message() const;
    [[nodiscard]] std::optional<QString> authorName() const;
    [[nodiscard]] std::optional<QString> authorId() const;
    [[nodiscard]] QString toStage() const;
    [[nodiscard]] QString fromStage() const;
    [[nodiscard]] std::optional<int> toPriority() const;
    [[nodiscard]] std::optional<int> fromPriority() const;
    [[nodiscard]] QString addedUserName() const;

    int id = 0;
    ActivityType type = ActivityType::stageForward;
    int taskId = 0;
    QString taskName;
    std::optional<QString> taskDescription;
    int taskPriority = 0;
    std::optional<DateTime> taskDueDate;
    QString taskStatus;
    QString actorId;
    QString actorName;
    QString actorInitials;
    std::optional<RecordColor> actorColor;
    std::optional<QString> printerId;
    std::optional<QString> printerName;
    std::optional<QString> printerNickname;
    std::optional<tk::Json> metadata; // an object
    DateTime updatedAt;
    bool isSeen = false;

    friend bool operator==(const TaskActivity &, const TaskActivity &) = default;

private:
    template<class T>
    [[nodiscard]] std::optional<T> metadataValue(std::string_view key) const;
};

} // namespace oz
